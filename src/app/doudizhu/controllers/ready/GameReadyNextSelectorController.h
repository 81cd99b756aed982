#pragma once

#include "app/doudizhu/controllers/ready/GameReadySelectorController.h"

namespace vorla::ddz {

/// The selector after a hand, on which Right asks for that hand's details.
class GameReadyNextSelectorController : public GameReadySelectorController {
public:
  GameReadyNextSelectorController(const OnStart& onStart, std::function<void()> onDetails)
      : GameReadySelectorController("ccb/GameReadyNextSelector", onStart) {
    bindButton("btnDetails", std::move(onDetails));
  }

protected:
  bool onKeypadRight() override {
    press(find("btnDetails"));
    return true;
  }
};

}  // namespace vorla::ddz
