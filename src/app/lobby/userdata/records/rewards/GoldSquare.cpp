/*
 * Reads the gold square's posts, the player's own records and the replies to actions. Amounts and
 * states stay in the server's wording.
 */
#include "app/lobby/userdata/records/rewards/GoldSquare.h"

#include "app/lobby/userdata/records/Fields.h"

namespace vorla {

GoldSquarePost GoldSquarePost::From(const Json& json) {
  return {.consign_id = WireId(json["consign_id"]),
          .player_id = json["player_id"].textOr(),
          .sender_name = json["sender_name"].textOr(),
          .sender_picture = json["sender_picture"].textOr(),
          .message = json["message"].textOr(),
          .picture_url = json["picture_url"].textOr(),
          .desc = json["desc"].textOr(),
          .gold = json["gold"].textOr()};
}

GoldSquareRecord GoldSquareRecord::From(const Json& json) {
  return {.consign_id = WireId(json["consign_id"]),
          .title = json["title"].textOr(),
          .type = json["type"].textOr(),
          .status = json["status"].textOr(),
          .gainer_name = json["gainer_name"].textOr(),
          .time = TimeOf(json["time"])};
}

WelfareBoard WelfareBoard::From(const Json& json) {
  WelfareBoard board{.desc = json["desc"].text()};
  // Without the key the list stays nullopt, which tells a reply that carries only a `desc` from a
  // board with no posts.
  if (json.has("list")) board.list = json["list"].list(GoldSquarePost::From);
  return board;
}

// Here a missing list can't be told from an empty one.
OperationBoard OperationBoard::From(const Json& json) {
  return {.list = json["list"].list(GoldSquareRecord::From)};
}

// Success shows in `code` being a number, not in which one: 0 and 7 both count as done, no code
// does not.
GoldSquareReply GoldSquareReply::From(const Json& json) {
  return {.msg = json["msg"].textOr(),
          .done = json["code"].number().has_value(),  // whatever its value, 0 too
          .goods_id = WireId(json["goods_id"])};
}

}  // namespace vorla
