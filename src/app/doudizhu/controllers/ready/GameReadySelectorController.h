#pragma once

#include <functional>

#include "app/doudizhu/components/Popup.h"

namespace vorla::ddz {

/// At a table where the player starts each hand: OK starts it, and Left starts it with the cards
/// shown. The table closes the selector.
class GameReadySelectorController : public Popup {
public:
  using OnStart = std::function<void(bool showCard)>;

  explicit GameReadySelectorController(const OnStart& onStart)
      : GameReadySelectorController("ccb/GameReadySelector", onStart) {}

protected:
  GameReadySelectorController(std::string_view layout, const OnStart& onStart);

  void bindButton(std::string_view name, std::function<void()> action);

  bool onKeypadConfirm() override {
    press(find("btnStart"));
    return true;
  }
  bool onKeypadLeft() override {
    press(find("btnShowCard"));
    return true;
  }
};

}  // namespace vorla::ddz
