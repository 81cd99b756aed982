/*
 * Shows the looping delegate animation with one button, which runs the callback given at
 * construction and closes the popup. In a match room the hint picture changes and the background
 * grows wider by a fixed amount.
 */
#include "app/doudizhu/controllers/popups/CancelDelegateController.h"

#include "app/doudizhu/helpers/AudioHelper.h"
#include "app/lobby/common/view/VorlaCSB.h"
#include "engine/render/nodes/Sprite.h"
#include "engine/widget/Widget.h"

namespace vorla::ddz {
namespace {

constexpr float MATCH_WIDENING = 200;

}  // namespace

CancelDelegateController::CancelDelegateController(bool inMatchRoom,
                                                   std::function<void()> onConfirm)
    : Popup("ccb/CancelDelegate"), _inMatchRoom(inMatchRoom), _onConfirm(std::move(onConfirm)) {}

void CancelDelegateController::OnCreate() {
  find("delegatePlaceholder")
      ->addChild(CreateCSBNodeWithAnimation("csb_ddz_delegate.csb", Playback::Loop));
  find<Widget>("btnCancel")->onClick([this] { onBtnCancelClicked(); });
  if (!_inMatchRoom) return;
  find<Sprite>("iconHint")->setPicture("#p_hanguptip_1.png");
  const auto background = find("Sprite_bg");
  background->setSize({background->size().width + MATCH_WIDENING, background->size().height});
}

// The callback runs before close(), while the popup that holds it is sure to exist. It is called
// without a check, so it must not be empty.
void CancelDelegateController::onBtnCancelClicked() {
  AudioHelper::playEffect("buttonOk");
  _onConfirm();
  close();
}

}  // namespace vorla::ddz
