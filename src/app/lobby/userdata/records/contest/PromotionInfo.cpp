/*
 * Turns the server's JSON about promotion contests into plain records, one for each phase: before
 * the sign-up, while waiting, and between stages. The first two read their drifting count of
 * entrants from the same JSON object as their own fields. Lists that may be left out go through
 * one helper, and periods through another, so that the records agree on what a missing value
 * means.
 */
#include "app/lobby/userdata/records/contest/PromotionInfo.h"

#include <algorithm>

#include "app/lobby/userdata/records/Fields.h"

namespace vorla {
namespace {

// A missing, zero or negative period gives no value, so a timer is never set to repeat without a
// pause. Longer ones are cut to a day: 5 stays 5, 90000 becomes 86400.
std::optional<Seconds> PeriodOf(const Json& seconds) {
  constexpr Seconds LONGEST = 24 * 60 * 60;
  const Seconds period = seconds.number().value_or(0);
  return period > 0 ? std::optional(std::min(period, LONGEST)) : std::nullopt;
}

// Keeps a null list (nullopt) apart from one that was sent but is empty.
template <class Record>
std::optional<std::vector<Record>> ListOf(const Json& list) {
  if (list.isNull()) return std::nullopt;
  return list.list(Record::From);
}

}  // namespace

EntrantDrift EntrantDrift::From(const Json& json) {
  const int first = json["change_size"].at(0).smallIntegerOr(0);
  // A lone number serves as both ends, and a pair may come in either order: [3] gives steps 3 to
  // 3, [5, 2] gives 2 to 5.
  const int second = json["change_size"].at(1).smallIntegerOr(first);
  return {.player_base_num = json["player_base_num"].smallIntegerOr(0),
          .min_num = json["min_num"].smallIntegerOr(0),
          .max_num = json["max_num"].smallIntegerOr(0),
          .leastStep = std::min(first, second),
          .greatestStep = std::max(first, second),
          .change_time = PeriodOf(json["change_time"])};
}

PromotionRewardRow PromotionRewardRow::From(const Json& json) {
  return {.id = json["id"].textOr(),
          .picture = json["picture"].textOr(),
          .desc = json["desc"].textOr()};
}

PromotionStage PromotionStage::From(const Json& json) {
  return {.title = json["title"].textOr(),
          .player_num = json["player_num"].textOr(),
          .desc = json["desc"].textOr(),
          .is_jinji = json["is_jinji"].flag(),
          .select = json["select"].flag()};
}

PromotionRoomInfo PromotionRoomInfo::From(const Json& json) {
  return {.title = json["title"].textOr(),
          .start_condition = json["start_condition"].textOr(),
          .duration = json["duration"].textOr(),
          .enroll_condition = json["enroll_condition"].textOr(),
          .enroll_cost = json["enroll_cost"].textOr(),
          .entrants = EntrantDrift::From(json),
          .rewards = ListOf<PromotionRewardRow>(json["rewards"])};
}

PromotionWaitInfo PromotionWaitInfo::From(const Json& json) {
  return {.title = json["title"].textOr(),
          .max_player_num = json["max_player_num"].smallIntegerOr(0),
          .wait_time = json["wait_time"].textOr(),
          .duration = json["duration"].textOr(),
          .playing_player_num = json["playing_player_num"].textOr(),
          .entrants = EntrantDrift::From(json),
          .list = ListOf<PromotionStage>(json["list"])};
}

// Takes the whole result, since `msg` lies beside `wait_info` and not in it.
PromotionRoundInfo PromotionRoundInfo::From(const Json& result) {
  const Json info = result["wait_info"];
  return {.msg = result["msg"].textOr(),
          .title = info["title"].textOr(),
          .rule = info["rule"].textOr(),
          .cur_rank = info["cur_rank"].smallIntegerOr(0),
          .total_rank = info["total_rank"].smallIntegerOr(0),
          .list = ListOf<PromotionStage>(info["list"]),
          .tips_list = TextsOf(info["tips_list"]),
          .change_time = PeriodOf(info["change_time"])};
}

}  // namespace vorla
