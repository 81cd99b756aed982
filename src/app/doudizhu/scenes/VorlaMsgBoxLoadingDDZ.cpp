#include "app/doudizhu/scenes/VorlaMsgBoxLoadingDDZ.h"

#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/VorlaEvent.h"
#include "app/lobby/mainmgr/VorlaMainMgr.h"
#include "app/lobby/network/VorlaNetworkMgr.h"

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
  if (!_offersWayOut) return;
  G_VorlaNetworkMgr->SendMsg(VorlaCommand::EXIT_RED_ENVELOPE_DDZ);
  G_VorlaMainMgr->ChangeModule(MODULE::LOBBY, MODULE::DDZ);
}

void VorlaMsgBoxLoadingDDZ::OfferWayOut() {
  _offersWayOut = true;
  AddButton(*this, "Button_leave", [this] { OnKeypadBack(); })->setVisible(true);
}

}  // namespace vorla::ddz
