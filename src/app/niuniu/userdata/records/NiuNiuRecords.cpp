/*
 * Turns the JSON of the server's replies and pushes into typed records. Each From reads its fields
 * through the small helpers at the top, which turn a missing or malformed value into an unset
 * optional, zero, false or an empty string, so that one bad field does not cost the rest of the
 * record. An unset optional lets the model tell a value that was not sent from a real zero.
 * Unreadable list entries are dropped, but a deal is taken whole or not at all. The functions
 * share no state and need no order of calls.
 */
#include "app/niuniu/userdata/records/NiuNiuRecords.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/niuniu/configs/CardMapping.h"

namespace vorla::nn {
namespace {

constexpr std::size_t MAX_RANK_ROWS = 4;
constexpr std::size_t CARDS_IN_HAND = 5;

// Takes a real boolean or exactly the text "true"; the number 1, "True" and a missing field all
// count as false.
bool Truth(const Json& json) {
  return json.isBool() ? json.flag() : json.textOr() == "true";
}

std::optional<std::int64_t> Amount(const Json& json) {
  return json.integer();
}

// Both bounds are included. A value outside them is dropped and not clamped, since the nearest
// valid area or seat would be the wrong one: with 1 to 4, a 5 gives none.
std::optional<int> InRange(const Json& json, int least, int most) {
  const auto value = json.smallInteger();
  if (!value || *value < least || *value > most) return std::nullopt;
  return value;
}

/// A whole number of seconds or rounds, kept far from the limits of `int`.
std::optional<int> Count(const Json& json) {
  const auto value = json.integer();
  if (!value) return std::nullopt;
  // Clamping happens in 64 bits, before the cast: 3,000,000,000 becomes 1,000,000 and does not
  // wrap. Negative values pass, so callers can't take the result to be zero or more.
  return static_cast<int>(std::clamp<std::int64_t>(*value, -1'000'000, 1'000'000));
}

/// A record that came as a JSON text, or as the object itself.
std::optional<Json> Nested(const Json& json) {
  if (json.isObject()) return json;
  const auto text = json.text();
  if (!text) return std::nullopt;
  auto parsed = Json::parse(*text);
  // Text that parses to an array or a bare number is refused too, so callers can look up fields by
  // name in whatever comes back.
  if (!parsed || !parsed->isObject()) return std::nullopt;
  return parsed;
}

// Key k fills slot k - 1: with N = 4, "2" lands in map[1]. The decoder returns an optional, so a
// bad value leaves just its own slot unset.
template <std::size_t N, class T, class Decode>
std::array<std::optional<T>, N> KeyedMap(const Json& json, Decode decode) {
  std::array<std::optional<T>, N> map{};
  for (const auto& [key, value] : json.members()) {
    const auto index = Json(key).smallInteger();
    // Writing the index back as text admits only its plain spelling. Even if "02" is read as 2, it
    // differs from "2" and is skipped, so two spellings can't compete for one slot.
    if (!index || *index < 1 || *index > static_cast<int>(N) || key != fmt::format("{}", *index)) {
      continue;
    }
    map[static_cast<std::size_t>(*index - 1)] = decode(value);
  }
  return map;
}

std::vector<NiuNiuCandidate> CandidatesFrom(const Json& json) {
  std::vector<NiuNiuCandidate> candidates;
  for (const Json& item : json.items()) {
    const auto entry = Nested(item);
    // An unreadable entry is left out and the rest keep their order, so the queue may come out
    // shorter than it was sent.
    if (!entry) continue;
    candidates.push_back({.num = (*entry)["num"].integerOr(0),
                          .name = (*entry)["name"].textOr(),
                          .name2 = (*entry)["name2"].textOr(),
                          .masking = Truth((*entry)["masking"]),
                          .id = WireId((*entry)["id"])});
  }
  return candidates;
}

std::optional<NiuNiuHand> HandFrom(const Json& json) {
  if (!json.isObject()) return std::nullopt;
  NiuNiuHand hand;
  for (const Json& card : json["cards"].items()) {
    const std::string code = card.textOr();
    // Unknown codes and any card past the fifth are dropped. A hand may therefore hold fewer than
    // five cards, and code that indexes them must check the size.
    if (IsCardCode(code) && hand.cards.size() < CARDS_IN_HAND) hand.cards.push_back(code);
  }
  hand.type = InRange(json["type"], 0, MAX_HAND_TYPE);
  hand.win = Truth(json["win"]);
  return hand;
}

}  // namespace

ReplyTexts ReplyTexts::From(const Json& json) {
  // The order follows the struct's members. Both are strings, so swapping them in the header would
  // exchange refusals and notices without a compile error.
  return {json["error"].textOr(), json["msg"].textOr()};
}

AreaMap AreaMapFrom(const Json& json) {
  return KeyedMap<AREA_COUNT, std::int64_t>(json,
                                            [](const Json& value) { return value.integer(); });
}

std::optional<Hands> HandsFrom(const Json& json) {
  const auto items = json.items();
  if (items.size() != 5) return std::nullopt;
  Hands hands;
  for (std::size_t i = 0; i < hands.size(); ++i) {
    auto hand = HandFrom(items[i]);
    // One bad hand voids the whole deal, because the position tells whose hand it is: index 0 is
    // the banker, 1 to 4 the areas.
    if (!hand) return std::nullopt;
    hands[i] = std::move(*hand);
  }
  return hands;
}

NiuNiuConfigs NiuNiuConfigs::From(const Json& json) {
  // Designated initializers must keep the order in which the struct declares its fields, so a
  // field moved in the header has to move here as well. The same holds for the other records built
  // this way.
  NiuNiuConfigs configs{.count_card_cd = Count(json["count_card_cd"]),
                        .send_card_cd = Count(json["send_card_cd"]),
                        .start_new = Count(json["start_new"]),
                        .kict_limit = Count(json["kict_limit"]),
                        .config_sitdown_min_limit = Amount(json["config_sitdown_min_limit"])};
  // A missing list stays unset, while an empty array gives a list that is set but empty. An option
  // that is no integer becomes 0 and keeps its place.
  if (json["config_candidate_options"].isArray()) {
    configs.config_candidate_options = json["config_candidate_options"].list(
        [](const Json& option) { return option.integerOr(0); });
  }
  if (json["wager_gear"].isArray()) {
    configs.wager_gear.emplace();
    for (const Json& gear : json["wager_gear"].items()) {
      const auto limit = gear["limit"].items();
      // A tier needs a limit of exactly two entries and an array of amounts; otherwise it is left
      // out and the remaining tiers still count.
      if (limit.size() != 2 || !gear["amount"].isArray()) continue;
      // A negative or unreadable top means no upper limit: [1000, -1] gives least 1000 and no
      // most, whereas a top of 0 stays a real limit of 0.
      const std::int64_t most = limit[1].integerOr(-1);
      configs.wager_gear->push_back(
          {.least = limit[0].integerOr(0),
           .most = most < 0 ? std::nullopt : std::optional(most),
           .amount = gear["amount"].list([](const Json& amount) { return amount.integerOr(0); })});
    }
  }
  return configs;
}

NiuNiuBanker NiuNiuBanker::From(const Json& json) {
  return {.id = WireId(json["id"]),
          .bet = json["bet"].integerOr(0),
          .name = json["name"].textOr(),
          .name2 = json["name2"].textOr(),
          .picture = json["picture"].textOr(),
          .picture2 = json["picture2"].textOr(),
          .masking = Truth(json["masking"]),
          .round = Count(json["round"]),
          .is_robot = Truth(json["is_robot"]),
          .bankerIsMe = Truth(json["bankerIsMe"])};
}

NiuNiuSeat NiuNiuSeat::From(const Json& json) {
  // Both names and both pictures are kept beside the masking flag, because which of them to show
  // depends on who is looking.
  return {.player_id = WireId(json["player_id"]),
          .nickname = json["nickname"].textOr(),
          .nickname2 = json["nickname2"].textOr(),
          .masking = Truth(json["masking"]),
          .player_picture = json["player_picture"].textOr(),
          .player_picture2 = json["player_picture2"].textOr(),
          .gold = json["gold"].integerOr(0),
          .is_banker = Truth(json["is_banker"])};
}

SeatMap SeatMapFrom(const Json& json) {
  return KeyedMap<SEAT_COUNT, NiuNiuSeat>(json, [](const Json& value) {
    // A value that is no object leaves the seat empty, where From would have made a nameless
    // player of it.
    return value.isObject() ? std::optional(NiuNiuSeat::From(value)) : std::nullopt;
  });
}

NiuNiuEnterInfo NiuNiuEnterInfo::From(const Json& json) {
  NiuNiuEnterInfo info{.texts = ReplyTexts::From(json),
                       .bet = Amount(json["bet"]),
                       .nickname = json["nickname"].text(),
                       .player_num = Amount(json["player_num"]),
                       .picture = json["picture"].text(),
                       .picture2 = json["picture2"].text(),
                       .limit_gold = Amount(json["limit_gold"]),
                       .handful_cards = HandsFrom(json["handful_cards"]),
                       .wager_cd = Count(json["wager_cd"]),
                       .bankerIsMe = Truth(json["bankerIsMe"]),
                       .yet_start_time = Count(json["yet_start_time"]),
                       .is_in_candidates = Truth(json["is_in_candidates"])};
  if (json.has("player_id")) info.player_id = WireId(json["player_id"]);
  // The presence test matters because SeatMapFrom returns a map in any case: without it, a reply
  // that lacks seats would look like a table with eight empty ones. The area maps are guarded for
  // the same reason.
  if (json.has("seat_info")) info.seat_info = SeatMapFrom(json["seat_info"]);
  if (json.has("positions")) info.positions = AreaMapFrom(json["positions"]);
  if (json["configs"].isObject()) info.configs = NiuNiuConfigs::From(json["configs"]);
  // A banker that is no object stays unset, which differs from a banker with id 0: the latter
  // states that the table has none.
  if (json["banker"].isObject()) info.banker = NiuNiuBanker::From(json["banker"]);
  if (json.has("investments")) info.investments = AreaMapFrom(json["investments"]);
  return info;
}

NiuNiuAccount NiuNiuAccount::From(const Json& json) {
  NiuNiuAccount account{.texts = ReplyTexts::From(json),
                        .bet = Amount(json["bet"]),
                        .subtotal = AreaMapFrom(json["subtotal"]),
                        .banker_bet = Amount(json["banker_bet"]),
                        .profit = json["profit"].integerOr(0),
                        .banker_round = Count(json["banker_round"]),
                        .is_in_candidates = Truth(json["is_in_candidates"]),
                        .title_type = Count(json["title_type"]),
                        .my_all_bet = Amount(json["my_all_bet"]),
                        .all_bet = Amount(json["all_bet"]),
                        .banker_profit = Amount(json["banker_profit"])};
  if (json.has("sitdown_player_data")) {
    account.sitdown_player_data = KeyedMap<SEAT_COUNT, SeatResult>(
        json["sitdown_player_data"], [](const Json& value) -> std::optional<SeatResult> {
          if (!value.isObject()) return std::nullopt;
          SeatResult result{.profit = value["profit"].integerOr(0),
                            .free_gold = Amount(value["free_gold"])};
          const auto areas = value["profit_position"].items();
          // Stops at the shorter of the two lists. With [50, -20] the four areas get 50, -20, 0
          // and 0, and entries past the fourth are ignored.
          for (std::size_t i = 0; i < result.profit_position.size() && i < areas.size(); ++i) {
            result.profit_position[i] = areas[i].integerOr(0);
          }
          return result;
        });
  }
  for (const Json& row : json["rank_info"].items()) {
    // Only accepted rows count towards the limit, so a malformed row does not use up one of the
    // four places.
    if (!row.isObject() || account.rank_info.size() == MAX_RANK_ROWS) continue;
    account.rank_info.push_back({.nickname = row["nickname"].textOr(),
                                 .nickname2 = row["nickname2"].textOr(),
                                 .masking = Truth(row["masking"]),
                                 .id = WireId(row["id"]),
                                 .win_num = row["win_num"].integerOr(0)});
  }
  return account;
}

WagerReply WagerReply::From(const Json& json) {
  return {.texts = ReplyTexts::From(json),
          .bet = Amount(json["bet"]),
          .num = json["num"].integerOr(0),
          .position = InRange(json["position"], 1, AREA_COUNT),
          .investment = Amount(json["investment"])};
}

BankerApplyReply BankerApplyReply::From(const Json& json) {
  return {.texts = ReplyTexts::From(json),
          .bet = Amount(json["bet"]),
          .beTheCandidate = Truth(json["beTheCandidate"]),
          .candidates = CandidatesFrom(json["candidates"])};
}

BankerQuitReply BankerQuitReply::From(const Json& json) {
  return {.texts = ReplyTexts::From(json),
          .bet = Amount(json["bet"]),
          .force = json.has("force"),
          .candidates = CandidatesFrom(json["candidates"])};
}

CandidateReply CandidateReply::From(const Json& json) {
  return {ReplyTexts::From(json), CandidatesFrom(json["candidates"])};
}

HistoryReply HistoryReply::From(const Json& json) {
  HistoryReply reply{.texts = ReplyTexts::From(json)};
  // Unset histories mean that the reply carried none, an empty list that it carried no readable
  // round.
  if (!json.has("histories")) return reply;
  reply.histories.emplace();
  for (const Json& item : json["histories"].items()) {
    const auto entry = Nested(item);
    if (!entry) continue;
    NiuNiuHistory round{};
    for (int area = 1; area <= AREA_COUNT; ++area) {
      // Areas are keyed "1" to "4" but stored from index 0. A missing area reads as false, that
      // is, as not having beaten the banker.
      round[area - 1] = Truth((*entry)[fmt::format("{}", area)]);
    }
    reply.histories->push_back(round);
  }
  return reply;
}

PushCardsPush PushCardsPush::From(const Json& json) {
  return {ReplyTexts::From(json), HandsFrom(json["handful_cards"])};
}

ChangeBankerPush ChangeBankerPush::From(const Json& json) {
  ChangeBankerPush push{.texts = ReplyTexts::From(json)};
  if (json["banker"].isObject()) push.banker = NiuNiuBanker::From(json["banker"]);
  return push;
}

BetChangedPush BetChangedPush::From(const Json& json) {
  BetChangedPush push{.texts = ReplyTexts::From(json)};
  if (const auto most = json["maxbet"].integer()) {
    // Bounded to the chips an area can hold, in 64 bits before the cast: 1000 becomes 250 and -3
    // becomes 0.
    push.maxbet = static_cast<int>(std::clamp<std::int64_t>(*most, 0, MAX_CHIPS_PER_AREA));
  }
  if (json.has("deposits")) push.deposits = AreaMapFrom(json["deposits"]);
  return push;
}

UnBankerPush UnBankerPush::From(const Json& json) {
  return {ReplyTexts::From(json), Amount(json["bet"])};
}

NewGamePush NewGamePush::From(const Json& json) {
  return {.texts = ReplyTexts::From(json),
          .banker_bet = Amount(json["banker_bet"]),
          .my_bet = Amount(json["my_bet"]),
          .banker_round = Count(json["banker_round"])};
}

OnlinePush OnlinePush::From(const Json& json) {
  return {ReplyTexts::From(json), Amount(json["player_num"])};
}

UpdateSeatPush UpdateSeatPush::From(const Json& json) {
  UpdateSeatPush push;
  if (json.has("seat_info")) push.seat_info = SeatMapFrom(json["seat_info"]);
  return push;
}

WageredSeatPush WageredSeatPush::From(const Json& json) {
  // A seat outside 1 to 8 or an area outside 1 to 4 comes out unset while the other fields
  // survive, so check each before using it as an index.
  return {.seat_id = InRange(json["seat_id"], 1, SEAT_COUNT),
          .bet = Amount(json["bet"]),
          .num = json["num"].integerOr(0),
          .position = InRange(json["position"], 1, AREA_COUNT)};
}

CountdownPush CountdownPush::From(const Json& json) {
  return {ReplyTexts::From(json), Count(json["send_card_cd"])};
}

}  // namespace vorla::nn
