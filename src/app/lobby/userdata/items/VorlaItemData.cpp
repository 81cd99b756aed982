/*
 * Announces shop, bag and prize replies as events and turns reward strings into display text with
 * a list of items. The reply handlers keep no state. `ParseReward` works apart from them: it
 * splits the string, adds a piece of text for each kind it shows and leaves items to `AddItem`,
 * which looks them up in the user part. That part is held by reference and must outlive this one.
 */
#include "app/lobby/userdata/items/VorlaItemData.h"

#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/VorlaEvent.h"
#include "app/lobby/userdata/player/VorlaUserData.h"
#include "app/lobby/userdata/records/messages/Horn.h"
#include "app/lobby/userdata/records/rewards/Prizes.h"
#include "app/lobby/userdata/records/rewards/ShopRow.h"
#include "engine/core/Log.h"

namespace vorla {
namespace {

/// Its count is an amount in yuan.
constexpr std::string_view RED_ENVELOPE_ITEM = "10001";

}  // namespace

VorlaItemData::VorlaItemData(const VorlaUserData& user) : IVorlaData(Sharing::PassOn), _user(user) {
  Relay(VorlaEvent::GET_SHOP_LIST);
  Relay(VorlaEvent::USE_HORN);
  Relay(VorlaEvent::GET_TICKET_LIST);
  Relay(VorlaEvent::RED_ENVELOPE_EXCHANGE);
  Relay(VorlaEvent::GET_ITEM_LIST);
  Relay(VorlaEvent::USE_PROPS);

  OnReply(VorlaCommand::ITEM_EXCHANGE, [](const Json& result) {
    Require(result);
    DispatchCustomEvent(VorlaEvent::ITEM_EXCHANGE);
  });
  OnReply(VorlaCommand::GET_PODIUM_AWARD, [](const Json& result) {
    Require(result, {"index"});
    // A second check for the nested object, as the first covers only the top level.
    Require(result["podium"], {"item_cfg_id", "number"});
    DispatchCustomEvent(VorlaEvent::GET_PODIUM_AWARD);
  });
  OnReply(VorlaCommand::GET_RED_ENVELOPE, [](const Json& result) {
    Require(result, {"cfg", "number"});
    DispatchCustomEvent(VorlaEvent::GET_RED_ENVELOPE);
  });
}

std::optional<ParsedReward> VorlaItemData::ParseReward(std::string_view rewardString) const {
  ParsedReward reward;
  for (const RewardEntry& entry : SplitReward(rewardString)) {
    switch (entry.kind) {
      // Each piece brings its own leading space: 5 gold and 2 tickets give " 5 金币 2 奖券".
      case RewardEntry::Kind::Gold: reward.text += " " + entry.amount + " 金币"; break;
      case RewardEntry::Kind::Ticket: reward.text += " " + entry.amount + " 奖券"; break;
      case RewardEntry::Kind::Item: AddItem(entry, reward); break;
      // Experience is skipped on purpose: it appears neither in the text nor among the items.
      case RewardEntry::Kind::Exp: break;
      // One malformed entry voids the whole reward, including the pieces collected so far.
      case RewardEntry::Kind::Malformed: logInfo("error: a malformed reward"); return std::nullopt;
    }
  }
  return reward;
}

void VorlaItemData::AddItem(const RewardEntry& entry, ParsedReward& reward) const {
  // Added before the lookup, so an item without a configuration is still in the list, though
  // without text.
  RewardItem& item = reward.items.emplace_back(RewardItem{entry.itemId, entry.amount});
  const auto config = _user.GetItemList().find(entry.itemId);
  if (config == _user.GetItemList().end()) return;

  item.itemConfig = config->second;
  // An amount of 5 gives " 5元 " before the name of this item. Others show the name alone, with the
  // amount kept in `item`.
  reward.text += entry.itemId == RED_ENVELOPE_ITEM ? " " + entry.amount + "元 " : " ";
  reward.text += config->second.name;
}

}  // namespace vorla
