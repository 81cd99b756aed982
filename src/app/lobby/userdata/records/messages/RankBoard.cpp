/*
 * Reads a leaderboard and the player's own standing from one reply. Rows are not sorted here: the
 * first place comes first only because the server sends it so. A missing `signature` stays
 * distinct from an empty one, unlike the other texts.
 */
#include "app/lobby/userdata/records/messages/RankBoard.h"

namespace vorla {

RankBoardRow RankBoardRow::From(const Json& json) {
  return {.gold = json["gold"].integerOr(0),
          .nickname = json["nickname"].textOr(),
          .picture = json["picture"].textOr(),
          .picture2 = json["picture2"].textOr(),
          .signature = json["signature"].text()};
}

RankBoardReply RankBoardReply::From(const Json& json) {
  return {.user_info = json["user_info"].list(RankBoardRow::From),
          .today_rank = json["today_rank"].textOr(),
          .yesterday_rank = json["yesterday_rank"].textOr(),
          .desc = json["desc"].textOr(),
          .is_award = json["is_award"].flag(),
          .award_str = json["award_str"].textOr(),
          .is_get_award = json["is_get_award"].flag(),
          .today_win_gold = json["today_win_gold"].integerOr(0)};
}

}  // namespace vorla
