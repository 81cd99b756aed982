/*
 * Turns one exchange record into the texts of a row, and follows up a red envelope when the row is
 * clicked. The helpers return no value where the record gives nothing to say, and SetText then
 * leaves the layout's text alone. Red envelopes have their own set of states, while the other
 * kinds use Commit and Success.
 */
#include "app/lobby/contest/podium/VorlaChampionRecordCell.h"

#include "app/lobby/common/Formats.h"
#include "app/lobby/common/Settings.h"
#include "app/lobby/contest/podium/PrizePicture.h"
#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/lobby/mainmgr/native/VorlaNativeBridge.h"
#include "app/lobby/network/VorlaNetworkMgr.h"
#include "app/lobby/userdata/VorlaAllData.h"
#include "app/lobby/userdata/player/VorlaUserData.h"
#include "engine/render/nodes/Sprite.h"
#include "engine/render/text/Label.h"

namespace vorla {
namespace {

using enum AwardRecord::State;

// Goods are named through the player's item list. An item_cfg_id that is not in it gives no text.
std::optional<std::string> GoodsText(const AwardRecord& record) {
  if (record.type == PrizeKind::RedEnvelope) return "微信" + record.amount + "元红包";
  if (record.type == PrizeKind::PhoneCredit) return record.amount + "元话费";
  const auto& items = G_VorlaAllData->GetUserData().GetItemList();
  const auto item = items.find(record.item_cfg_id);
  return item == items.end() ? std::nullopt : std::optional(item->second.name);
}

// A price of 0 reads as "--" for a prize that was won, but goods at 0 still show "0".
std::string TicketsText(const AwardRecord& record) {
  const bool wasWon = record.price == 0 && record.type != PrizeKind::Goods;
  return wasWon ? "--" : std::to_string(record.price);
}

// States outside the envelope set, such as Commit, give no text.
std::optional<std::string> EnvelopeStateText(AwardRecord::State state) {
  switch (state) {
    case Waiting: return G_Settings->IsTv() ? "请扫码" : "点击重新领取";
    case Sending: return "发放中";
    case Sent: return "微信中待领取";
    case Failed: return "发放失败";
    case Received: return "领取成功";
    case Refund: return "已退回系统";
    default: return {};
  }
}

std::optional<std::string> StateText(const AwardRecord& record) {
  if (record.type == PrizeKind::RedEnvelope) return EnvelopeStateText(record.state);
  if (record.state == Commit) return "提交";
  if (record.state == Success) return "领取成功";
  return {};
}

// Envelopes and submitted claims show when they were created, finished ones when they were dealt
// with. In another state there is no moment, and the row's date and time stay as laid out.
std::optional<UnixTime> MomentOf(const AwardRecord& record) {
  if (record.type == PrizeKind::RedEnvelope || record.state == Commit) return record.create_time;
  return record.state == Success ? record.deal_time : std::nullopt;
}

}  // namespace

void VorlaChampionRecordCell::OnCreate() {
  setContent(CreateCSBNodeWithAnimation("csb_vl_Record_Cell.csb"));
  // A record of kind Other keeps the layout exactly as it was loaded.
  if (_record.type != PrizeKind::Other) RefreshData();
}

void VorlaChampionRecordCell::RefreshData() const {
  find<Sprite>("Sprite_picture")->setPicture(PrizePicture(_record.type));
  find("Sprite_delivered")->setVisible(_record.state == Received || _record.state == Success);
  SetText("Text_goods", GoodsText(_record));
  SetText("Text_tickets", TicketsText(_record));
  SetText("Text_state", StateText(_record));
  if (_record.type == PrizeKind::RedEnvelope) SetText("Text_order", _record.order_id);
  if (const auto moment = MomentOf(_record)) {
    SetText("Text_date", DateText(*moment));
    SetText("Text_time", TimeText(*moment));
  }
}

void VorlaChampionRecordCell::SetText(std::string_view label,
                                      const std::optional<std::string>& text) const {
  if (text) find<Label>(label)->setText(*text);
}

// The order of the checks matters: a received envelope gets its toast on a television too, and
// only then does a television go to the web page. On a phone, Waiting, Failed and Refund ask the
// server to send again; what is left, such as Sending or Sent, opens WeChat.
void VorlaChampionRecordCell::Claim() const {
  if (_record.type != PrizeKind::RedEnvelope) return;
  if (_record.state == Received) return ShowTips("已经领取成功");
  if (G_Settings->IsTv()) return VorlaNativeBridge::openWebView(_record.url);

  if (_record.state == Waiting || _record.state == Failed || _record.state == Refund) {
    G_VorlaNetworkMgr->SendMsg(VorlaCommand::RED_ENVELOPE_AGAIN,
                               Json::object({{"id", _record.id.ToJson()}}));
  } else {
    VorlaNativeBridge::openWx();
  }
}

void VorlaChampionRedEnvelopeCell::OnCreate() {
  // Set before the base builds the row, because the texts, the picture and Claim all depend on the
  // type.
  _record.type = PrizeKind::RedEnvelope;
  VorlaChampionRecordCell::OnCreate();
  // These overwrite what the base has just written, so they must follow it. A price of 0 therefore
  // reads "0" here, not "--".
  SetText("Text_order", _record.id.Text());
  SetText("Text_tickets", std::to_string(_record.price));
}

}  // namespace vorla
