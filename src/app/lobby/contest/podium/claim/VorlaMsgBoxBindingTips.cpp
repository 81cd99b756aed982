/*
 * Confirms an exchange with a sound and hands the code on to the explaining box. The confirm
 * button and the back key share OnCloseNode, so neither skips the code.
 */
#include "app/lobby/contest/podium/claim/VorlaMsgBoxBindingTips.h"

#include "app/lobby/mainmgr/box/Boxes.h"
#include "engine/audio/Audio.h"
#include "engine/render/text/Label.h"

namespace vorla {

void VorlaMsgBoxBindingTips::OnCreate() {
  const auto layout = AddLayout("csb_vl_red_envelope_binding_tips.csb");
  layout->find<Label>("Text_prize")->setText(_prizeName + "已兑换！");
  AddButton(*layout, "Button_confirm", [this] { OnCloseNode(); });
}

void VorlaMsgBoxBindingTips::OnShow() {
  G_Audio->playEffect("kit/success.mp3");
}

void VorlaMsgBoxBindingTips::OnCloseNode() {
  // Opened before Close, while this box still holds _code.
  OpenBox(BOX_TYPE::MB_WECHAT_EXPLAIN, _code);
  Close();
}

}  // namespace vorla
