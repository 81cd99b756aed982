/*
 * Declares a question popup whose keys press the buttons on the screen, so that keys and touches
 * share the same handlers.
 */
#pragma once

#include <functional>

#include "app/doudizhu/components/Popup.h"

namespace vorla::ddz {

/// A question that OK confirms and Back cancels. Either answer closes it.
class CommonYesNoDialogController : public Popup {
public:
  // An empty title or body keeps the layout's text. The confirm callback must be callable; the
  // cancel callback may be left out.
  CommonYesNoDialogController(std::string_view title, std::string_view body,
                              std::function<void()> onConfirm, std::function<void()> onCancel = {});

protected:
  void OnCreate() override;
  bool onKeypadConfirm() override {
    press(find("btnOK"));
    return true;
  }
  bool onKeypadBack() override {
    press(find("btnCancel"));
    return true;
  }

private:
  void onBtnOKClicked();
  void onBtnCancelClicked();
  void hideNode();

  std::function<void()> _onConfirm;
  std::function<void()> _onCancel;
  // Set by Cancel and never reset, as the popup is on its way out.
  bool _hiding = false;
};

}  // namespace vorla::ddz
