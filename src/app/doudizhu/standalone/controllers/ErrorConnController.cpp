/*
 * Asks the player to retry or cancel after a failure, by touch, keypad or voice. Voice words lead
 * to the keypad handlers, and those press the buttons, so the three ways end in the same two click
 * handlers and their signals.
 */
#include "app/doudizhu/standalone/controllers/ErrorConnController.h"

#include "app/doudizhu/standalone/controllers/VoicesConf.h"
#include "app/doudizhu/standalone/scenes/BaseScene.h"
#include "engine/render/text/Label.h"
#include "engine/widget/Widget.h"

namespace vorla::ddz {

ErrorConnController::ErrorConnController(std::optional<std::string> text)
    : Popup("ccb/ErrorConnView"), text_(std::move(text)) {}

void ErrorConnController::OnCreate() {
  // Without a text the label keeps what the layout gives it.
  if (text_) find<Label>("labelBody")->setText(*text_);
  find<Widget>("btnRetry")->onClick([this] { onBtnRetryClicked(); });
  find<Widget>("btnCancel")->onClick([this] { onBtnCancelClicked(); });
}

void ErrorConnController::onBtnRetryClicked() {
  // Emitted before `close()`, so the signal goes out while the popup is still open.
  ConfirmEvent.emit();
  close();
}

void ErrorConnController::onBtnCancelClicked() {
  CancelEvent.emit();
}

bool ErrorConnController::onKeypadConfirm() {
  press(find("btnRetry"));
  return true;
}

bool ErrorConnController::onKeypadBack() {
  press(find("btnCancel"));
  return true;
}

bool ErrorConnController::onVoiceInput(std::string_view word) {
  // Other words are reported as not handled, and the focus stays untouched.
  if (word != VoicesConf::confirmkey && word != VoicesConf::returnkey) return false;
  clickForFocus();
  return word == VoicesConf::confirmkey ? onKeypadConfirm() : onKeypadBack();
}

VoiceQuery ErrorConnController::onVoiceQuery() {
  return {.keys = {{std::string(VoicesConf::confirmkey), {std::string(VoicesConf::confirmval)}},
                   {std::string(VoicesConf::returnkey), {std::string(VoicesConf::returnval)}}}};
}

}  // namespace vorla::ddz
