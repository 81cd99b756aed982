/*
 * Shows a looping animation until the red-envelope start event arrives, then runs the callback and
 * closes. A timer begun when the box is shown unlocks the way out, which the back key and the
 * leave button share.
 */
#include "app/doudizhu/scenes/VorlaMsgBoxLoadingDDZ.h"

#include "app/doudizhu/helpers/WaysOut.h"
#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/VorlaEvent.h"

namespace vorla::ddz {

void VorlaMsgBoxLoadingDDZ::OnCreate() {
  const auto layout = AddLayout("csb_vl_wait_for_start_red_envelope.csb");
  layout->find("ring")->addChild(CreateCSBNodeWithAnimation("csb_vl_circle.csb", Playback::Loop));
  AddCustomEvent(*this, VorlaEvent::RED_ENVELOPE_DDZ_START, [this] {
    _onStart();
    Close();
  });
}

void VorlaMsgBoxLoadingDDZ::OnShow() {
  after(PATIENCE, [this] { OfferWayOut(); });
}

void VorlaMsgBoxLoadingDDZ::OnKeypadBack() {
  // Before the timer has fired, the back key does nothing.
  if (!_offersWayOut) return;
  leaveRedEnvelopeRoom();
}

void VorlaMsgBoxLoadingDDZ::OfferWayOut() {
  _offersWayOut = true;
  AddButton(*this, "Button_leave", [this] { OnKeypadBack(); })->setVisible(true);
}

}  // namespace vorla::ddz
