/*
 * Shows the table's short messages in two ways: known kinds appear as an animated picture on the
 * host node, and other texts go to ShowTips. The picture tips share `_csbTip`, so a new one
 * replaces the last, and each removes itself by its own timer. The chip hint is separate: it is
 * built once, hidden, and then only shown or hidden.
 */
#include "app/niuniu/views/NiuNiuTableTips.h"

#include <fmt/format.h>

#include "app/lobby/common/view/VorlaCSB.h"
#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/niuniu/configs/AudioHelper.h"
#include "app/niuniu/controllers/boxes/NiuniuBoxKeys.h"
#include "engine/render/nodes/Sprite.h"

namespace vorla::nn {
namespace {

constexpr int TIP_Z = 20;

}  // namespace

Handle<VorlaMsgBox> showPopTip(int type, const std::string& text, int position,
                               std::int64_t amount) {
  return OpenBox(NNBox::TIP, type, text, position, amount);
}

void NiuNiuTableTips::BuildChipTip() {
  _chipTip =
      _host.addCentered(CreateCSBNodeWithAnimation("niuniu/NiuNiu_chipTip.csb", Playback::Loop));
  _chipTip->setVisible(false);
}

void NiuNiuTableTips::showTip(const std::string& text, Seconds seconds, int kind, bool silent) {
  // Outside kinds 0 to 2, `seconds` and `silent` have no effect. Within them it is `text` that
  // goes unused, since the picture carries the message.
  if (kind < TIP_START_BET || kind > TIP_WAITING) {
    ShowTips(text);
    return;
  }
  if (_csbTip) _csbTip->removeFromParent();
  auto tip = CreateCSBNodeWithAnimation(kind == TIP_WAITING ? "niuniu/Ani_tip2.csb"
                                                            : "niuniu/Ani_tip.csb");
  // The waiting tip has its own scene; the other two share one and swap its picture, so kind 1
  // loads `sp_tip1.png`.
  if (kind != TIP_WAITING) {
    tip->find<Sprite>("Node_1/sp_tip")->setPicture(fmt::format("niuniu/images/sp_tip{}.png", kind));
  }
  _csbTip = _host.addCentered(std::move(tip), TIP_Z);
  _csbTip->setName(fmt::format("tip{}", kind));
  // The timer holds its own tip's handle, not `_csbTip`, which may point to a newer tip by then.
  _csbTip->after(seconds, [tip = _csbTip] {
    if (tip) tip->removeFromParent();
  });
  if (!silent) AudioHelper::playEffect(AudioHelper::TIP);
}

// An error hides a notice sent with it; with both empty nothing shows.
void NiuNiuTableTips::showTexts(const ReplyTexts& texts) {
  if (!texts.error.empty()) {
    ShowTips(texts.error);
  } else if (!texts.msg.empty()) {
    ShowTips(texts.msg);
  }
}

void NiuNiuTableTips::showError(const ReplyTexts& texts) {
  if (!texts.error.empty()) ShowTips(texts.error);
}

void NiuNiuTableTips::ShowChipTip(bool shown) {
  // Before BuildChipTip there is no hint, and the call does nothing.
  if (_chipTip) _chipTip->setVisible(shown);
}

bool NiuNiuTableTips::ChipTipShown() const {
  return _chipTip && _chipTip->isVisible();
}

}  // namespace vorla::nn
