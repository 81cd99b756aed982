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
  void onKeypadRight() override { press(find("btnDetails")); }
};

}  // namespace vorla::ddz
