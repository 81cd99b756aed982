/*
 * Shows the code and, by button or confirm key, copies it and opens WeChat.
 */
#include "app/lobby/contest/podium/claim/VorlaMsgBoxWechatExplain.h"

#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/VorlaEvent.h"
#include "app/lobby/mainmgr/native/VorlaNativeBridge.h"
#include "engine/render/text/Label.h"

namespace vorla {

void VorlaMsgBoxWechatExplain::OnCreate() {
  const auto layout = AddLayout("csb_vl_wechat_explain.csb");
  layout->find<Label>("Text_code")->setText(_code);
  layout->find<Widget>("Button_copy")->onClick([this] { OnCopyClick(); });
  BindCloseButton(*layout, "Button_back");
}

// Copying comes first, so the code is ready to paste once WeChat is in front.
void VorlaMsgBoxWechatExplain::OnCopyClick() const {
  VorlaNativeBridge::copyToClipboard(_code);
  VorlaNativeBridge::openWx();
}

// The event makes the prize centre open its records tab; the base class then handles the key as
// usual.
void VorlaMsgBoxWechatExplain::OnKeypadBack() {
  DispatchCustomEvent(VorlaEvent::Jump_Red_Envelope);
  VorlaMsgBox::OnKeypadBack();
}

}  // namespace vorla
