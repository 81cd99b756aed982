/*
 * Turns contest replies into records field by field, under the server's own key names. Numbers
 * that are absent or unusable become 0 rather than failing the whole record, so a reader cannot
 * tell a sent 0 from none.
 */
#include "app/lobby/userdata/records/contest/ContestResult.h"

#include "app/lobby/userdata/records/Fields.h"

namespace vorla {

ContestRankRow ContestRankRow::From(const Json& json) {
  return {.nickname = json["nickname"].textOr(),
          .rank = json["rank"].smallIntegerOr(0),
          .rewards = json["rewards"].textOr(),
          .score = json["score"].integerOr(0)};
}

// Each entry of ranks goes through ContestRankRow::From, in the order received; nothing is sorted
// here. TimeOf holds the time within 2^48 seconds either side of zero.
ContestResult ContestResult::From(const Json& json) {
  return {.roomId = json["roomId"].integerOr(0),
          .roomName = json["roomName"].textOr(),
          .myRank = json["myRank"].smallIntegerOr(0),
          .rewards = json["rewards"].textOr(),
          .ranks = json["ranks"].list(ContestRankRow::From),
          .isExtra = json["isExtra"].flag(),
          .rewardRank = json["rewardRank"].smallIntegerOr(0),
          .time = TimeOf(json["time"]),
          .notice_ticket = json["notice_ticket"].integerOr(0),
          .is_jinji_match = json["is_jinji_match"].flag(),
          .is_show = json["is_show"].flag(),
          .rewardsDesc = json["rewardsDesc"].textOr(),
          .button_type = json["button_type"].smallIntegerOr(0)};
}

// The type arrives as a name, and one that FightTypeOf does not know gives Unknown, so users of
// the standings must handle that value.
ContestStandings ContestStandings::From(const Json& json) {
  return {.type = FightTypeOf(json["type"]),
          .roomName = json["roomName"].textOr(),
          .myRank = json["myRank"].smallIntegerOr(0),
          .playerNum = json["playerNum"].smallIntegerOr(0),
          .tableNum = json["tableNum"].smallIntegerOr(0),
          .roundNum = json["roundNum"].smallIntegerOr(0),
          .eliminationRemainNum = json["eliminationRemainNum"].smallIntegerOr(0),
          .isExtra = json["isExtra"].flag(),
          .ranks = json["ranks"].list(ContestRankRow::From)};
}

ContestPromotion ContestPromotion::From(const Json& json) {
  return {.myRank = json["myRank"].smallIntegerOr(0), .isExtra = json["isExtra"].flag()};
}

}  // namespace vorla
