/*
 * Turns server JSON into the records for prizes, past exchanges and the bag. Each From() fills its
 * record in a single initializer and leaves the mapping of wire numbers and names to the helpers
 * KindOf(), StateOf() and ItemTypeOf(). Kinds and states that match nothing end as Other and
 * Unknown.
 */
#include "app/lobby/userdata/records/rewards/Prizes.h"

#include <algorithm>
#include <array>

namespace vorla {
namespace {

using enum PrizeKind;

// The two lists number the kinds differently.
constexpr std::array AWARD_KINDS{RedEnvelope, PhoneCredit, Goods};
// Index 1 is PhoneCredit in AWARD_KINDS but RedEnvelope here, so a caller of KindOf() must pass
// the list that belongs to its record.
constexpr std::array RECORD_KINDS{Other, RedEnvelope, Goods, PhoneCredit};

/// In the order of `AwardRecord::State`.
constexpr std::array<std::string_view, 8> STATE_NAMES{"WAITING",  "SENDING", "SENT",   "FAILED",
                                                      "RECEIVED", "REFUND",  "COMMIT", "SUCCESS"};

constexpr int COLLECT_WITH_CODE = 1;

template <std::size_t COUNT>
PrizeKind KindOf(const Json& type, const std::array<PrizeKind, COUNT>& kinds) {
  // The fallback -1 becomes the largest size_t, so the one bound check below turns away negative
  // and too large numbers alike.
  const auto index = static_cast<std::size_t>(type.integerOr(-1));
  return index < COUNT ? kinds[index] : Other;
}

AwardRecord::State StateOf(const Json& state) {
  // A name that is not listed yields the end position, 8, which is State::Unknown, while "SENT"
  // yields 2. Unknown must therefore directly follow the listed states.
  const auto index = std::ranges::find(STATE_NAMES, state.textOr()) - STATE_NAMES.begin();
  return static_cast<AwardRecord::State>(index);
}

BagItem::Type ItemTypeOf(const Json& type) {
  // Numbers without an enumerator, such as the fallback 0, survive this cast, so code that
  // branches on the type has to expect them.
  return static_cast<BagItem::Type>(type.smallIntegerOr(0));
}

}  // namespace

TicketAward TicketAward::From(const Json& json) {
  return {.id = WireId(json["id"]),
          .type = KindOf(json["type"], AWARD_KINDS),
          .price = json["price"].integerOr(0),
          .name = json["name"].textOr(),
          .desc = json["desc"].textOr(),
          .icon = json["icon"].textOr(),
          .activity_icon = json["activity_icon"].textOr()};
}

AwardRecord AwardRecord::From(const Json& json) {
  return {.id = WireId(json["id"]),
          .type = KindOf(json["type"], RECORD_KINDS),
          .state = StateOf(json["state"]),
          .amount = json["amount"].textOr(),
          .price = json["price"].integerOr(0),
          .order_id = json["order_id"].text(),
          .url = json["url"].textOr(),
          .item_cfg_id = json["item_cfg_id"].textOr(),
          .create_time = json["create_time"].integer(),
          .deal_time = json["deal_time"].integer()};
}

ExchangeReply ExchangeReply::From(const Json& json) {
  // An absent code compares unequal to COLLECT_WITH_CODE, so needsCode is then false.
  return {.msg = json["msg"].textOr(),
          .usedRedEnvelope = ItemTypeOf(json["type"]) == BagItem::Type::RedEnvelope,
          .needsCode = json["code"].integer() == COLLECT_WITH_CODE,
          .innerCode = json["innerCode"].textOr("000000"),
          .name = json["name"].textOr(),
          .message = json["message"].textOr(),
          .url = json["url"].textOr()};
}

BagItem BagItem::From(const Json& json) {
  return {.cfg_id = WireId(json["cfg_id"]),
          .type = ItemTypeOf(json["type"]),
          .name = json["name"].textOr(),
          .desc = json["desc"].textOr(),
          .number = json["number"].integerOr(0),
          .icon = json["icon"].textOr(),
          .is_use = json["is_use"].flag(),
          .free_time = json["free_time"].integerOr(0)};
}

}  // namespace vorla
