/*
 * Maps the remote's keys to the popup's two buttons, going through press() so that keys and clicks
 * share the same handlers.
 */
#pragma once

#include "app/doudizhu/components/Popup.h"

namespace vorla::ddz {

/// Explains the remote control, and offers never to do so again.
class TolvekKeypadIntroController : public Popup {
public:
  static constexpr std::string_view NAME = "tolvekkeypadintro";

  TolvekKeypadIntroController() : Popup("ccb/TolvekKeypadIntro") {}

protected:
  void OnCreate() override;
  // With two choices, left and right both simply switch to the other one.
  bool onKeypadLeft() override {
    toggle();
    return true;
  }
  bool onKeypadRight() override {
    toggle();
    return true;
  }
  bool onKeypadConfirm() override {
    press(find(_hideChosen ? "btnHide" : "btnOK"));
    return true;
  }
  // Back closes without marking the introduction as seen, whichever choice is selected.
  bool onKeypadBack() override {
    press(find("btnOK"));
    return true;
  }

private:
  void toggle();
  void showChoice();
  void onBtnOKClicked();
  void onBtnHideClicked();

  bool _hideChosen = false;
};

}  // namespace vorla::ddz
