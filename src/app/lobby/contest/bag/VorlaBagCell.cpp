/*
 * Fills one row of the bag from its item, counts down the time of an item in use, and acts on the
 * use button by the item's type. When the time runs out, the row asks for the item list again, and
 * the reply makes the bag replace its rows. A red envelope is sent to the server directly, while a
 * phone card and a horn open a box of their own.
 */
#include "app/lobby/contest/bag/VorlaBagCell.h"

#include <fmt/core.h>

#include "app/lobby/common/view/ItemPicture.h"
#include "app/lobby/contest/bag/VorlaMsgBoxBag.h"
#include "app/lobby/contest/podium/PrizePicture.h"
#include "app/lobby/contest/podium/claim/PrizeClaim.h"
#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/lobby/network/VorlaNetworkMgr.h"
#include "engine/render/text/Label.h"
#include "engine/widget/Button.h"

namespace vorla {
namespace {

using enum BagItem::Type;

/// The horn box has grown over the bag by then.
constexpr Seconds CLOSE_BEHIND_HORN_DELAY = 0.3;

const char* BuiltInPicture(BagItem::Type type) {
  switch (type) {
    case Horn: return "bag_horn.png";
    case RedEnvelope: return PrizePicture(PrizeKind::RedEnvelope);
    case PhoneCard: return PrizePicture(PrizeKind::PhoneCredit);
  }
  return PrizePicture(PrizeKind::Other);
}

// Hours are not carried into days: 90061 seconds read 25:01:01.
std::string conversionTime(std::int64_t seconds) {
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace

VorlaBagCell::VorlaBagCell(BagItem item, VorlaMsgBoxBag& bag) : _item(std::move(item)), _bag(bag) {}

void VorlaBagCell::OnCreate() {
  setContent(CreateCSBNodeWithAnimation("csb_vl_bag_cell.csb"));
  find<Label>("Text_name")->setText(_item.name);
  find<Label>("Text_desc")->setText(_item.desc);
  find<Label>("Text_count")->setText(std::to_string(_item.number));
  find("Node_count")->setVisible(_item.number > 0);
  find("Node_time")->setVisible(_item.is_use);

  const auto picture = find<Sprite>("Sprite_picture");
  picture->setPicture(BuiltInPicture(_item.type));
  // Comes after the built-in picture, which serves as the placeholder for the server's own.
  ShowItemPicture(*picture, _item.icon);

  const auto use = find<Button>("Button_use");
  use->onClick([this] { OnUseButtonClick(); });
  if (_item.type == RedEnvelope || _item.type == PhoneCard) use->setCaption("领取");
}

void VorlaBagCell::onEnter() {
  if (!_item.is_use) return;
  // The ticket is stored before the first CountDown(), which cancels it if no time is left.
  _countdown = every(1, [this] { CountDown(); });
  // Shows the time on entry without waiting for a tick, and already takes a second off: a
  // free_time of 10 shows 00:00:09.
  CountDown();
}

void VorlaBagCell::CountDown() {
  if (_item.free_time > 0)
    return find<Label>("Text_time")->setText(conversionTime(--_item.free_time));
  _countdown.cancel();
  find("Node_time")->setVisible(false);
  VorlaMsgBoxBag::AskForItems();
}

void VorlaBagCell::OnUseButtonClick() const {
  const WireId& id = _item.cfg_id;
  if (_item.type == RedEnvelope) {
    G_VorlaNetworkMgr->SendMsg(VorlaCommand::USE_PROPS, Json::object({{"item_id", id.ToJson()}}));
  } else if (_item.type == PhoneCard) {
    OpenBox(BOX_TYPE::MB_PHONE,
            {id, fmt::format("手机话费{}元", _item.number), PrizeClaim::Source::Bag});
  } else if (_item.type == Horn) {
    OpenBox(BOX_TYPE::MB_HORN, id.ToJson().smallIntegerOr(SINGLE_HORN_ITEM));
    // The delay belongs to the bag and captures the bag's handle, not this cell, since a reload of
    // the list may remove the cell in the meantime.
    _bag->after(CLOSE_BEHIND_HORN_DELAY, [bag = _bag] { bag->Close(); });
  }
}

}  // namespace vorla
