#pragma once

#include <functional>

#include "app/doudizhu/components/Popup.h"

namespace vorla::ddz {

/// Lies over the hand while the server plays for the player. OK and Back ask for the hand back.
class CancelDelegateController : public Popup {
public:
  static constexpr std::string_view NAME = "canceldelegate";

  CancelDelegateController(bool inMatchRoom, std::function<void()> onConfirm);

protected:
  void OnCreate() override;
  bool onKeypadConfirm() override {
    press(find("btnCancel"));
    return true;
  }
  bool onKeypadBack() override {
    onKeypadConfirm();
    return true;
  }

private:
  void onBtnCancelClicked();

  bool _inMatchRoom;
  std::function<void()> _onConfirm;
};

}  // namespace vorla::ddz
