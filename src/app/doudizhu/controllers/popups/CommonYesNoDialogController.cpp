/*
 * Asks a question and closes in a way that depends on the answer. OK runs its callback and closes
 * at once, while Cancel starts the closing clip, runs its own callback and closes when the clip
 * ends.
 */
#include "app/doudizhu/controllers/popups/CommonYesNoDialogController.h"

#include "engine/layout/Timeline.h"
#include "engine/render/text/Label.h"
#include "engine/widget/Widget.h"

namespace vorla::ddz {

CommonYesNoDialogController::CommonYesNoDialogController(std::string_view title,
                                                         std::string_view body,
                                                         std::function<void()> onConfirm,
                                                         std::function<void()> onCancel)
    : Popup("ccb/CommonYesNoDialog"),
      _onConfirm(std::move(onConfirm)),
      _onCancel(std::move(onCancel)) {
  // Without a text of its own, the layout's stays.
  if (!title.empty()) find<Label>("labelTitle")->setText(title);
  if (!body.empty()) find<Label>("labelBody")->setText(body);
}

void CommonYesNoDialogController::OnCreate() {
  find<Widget>("btnOK")->onClick([this] { onBtnOKClicked(); });
  find<Widget>("btnCancel")->onClick([this] { onBtnCancelClicked(); });
  timelineOf(layout())->playClip("open");
}

void CommonYesNoDialogController::onBtnOKClicked() {
  // While the closing clip plays the button can still be pressed, and a cancelled question must
  // not be confirmed as well.
  if (_hiding) return;
  _onConfirm();
  close();
}

void CommonYesNoDialogController::onBtnCancelClicked() {
  // Sets the flag and reads its old value in one step, so a second press neither restarts the clip
  // nor cancels twice.
  if (std::exchange(_hiding, true)) return;
  hideNode();
  if (_onCancel) _onCancel();
}

void CommonYesNoDialogController::hideNode() {
  Timeline& timeline = *timelineOf(layout());
  timeline.onEnd([this] { close(); });
  timeline.playClip("close");
}

}  // namespace vorla::ddz
