/*
 * Shows the amount and code of an envelope, either of which may be absent.
 */
#include "app/lobby/contest/podium/claim/VorlaMsgBoxWechatCode.h"

#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/lobby/mainmgr/native/VorlaNativeBridge.h"
#include "engine/render/text/Label.h"

namespace vorla {

void VorlaMsgBoxWechatCode::OnCreate() {
  const auto layout = AddLayout("csb_vl_wechat_code.csb");
  // A missing value leaves the layout's own text in place.
  if (_envelope.number) layout->find<Label>("Text_amount")->setText(*_envelope.number);
  if (_envelope.innerCode) layout->find<Label>("Text_code")->setText(*_envelope.innerCode);

  const auto copy = AddButton(*layout, "Button_copy", [this] { OnCopyClick(); });
  const auto confirm = AddButton(*layout, "Button_confirm", [this] { Close(); });
  LinkColumn({copy, confirm}, Wrap::Around);
}

// Without a code, nothing is copied and no toast appears, so the player is not told of a copy that
// did not happen.
void VorlaMsgBoxWechatCode::OnCopyClick() const {
  if (!_envelope.innerCode) return;
  VorlaNativeBridge::copyToClipboard(*_envelope.innerCode);
  ShowTips("复制成功，可在微信中粘贴输入");
}

}  // namespace vorla
