/*
 * Shows a title and a message with a single button, which runs an optional callback and closes the
 * popup.
 */
#include "app/doudizhu/controllers/popups/GeneralPurposeAlertController.h"

#include "app/doudizhu/helpers/AudioHelper.h"
#include "engine/render/text/Label.h"
#include "engine/widget/Widget.h"

namespace vorla::ddz {

GeneralPurposeAlertController::GeneralPurposeAlertController(std::string_view title,
                                                             std::string_view body,
                                                             std::function<void()> onConfirm)
    : Popup("ccb/GeneralPurposeAlert"), _onConfirm(std::move(onConfirm)) {
  // Both texts are set as given, so an empty one blanks its label.
  find<Label>("labelTitle")->setText(title);
  find<Label>("labelBody")->setText(body);
}

void GeneralPurposeAlertController::OnCreate() {
  find<Widget>("btnOk")->onClick([this] { onBtnOkClicked(); });
}

void GeneralPurposeAlertController::onBtnOkClicked() {
  AudioHelper::playEffect("ok");
  // Runs before close(), while the popup that holds the callback is sure to exist.
  if (_onConfirm) _onConfirm();
  close();
}

}  // namespace vorla::ddz
