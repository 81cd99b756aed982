/*
 * Translates between the server's JSON and the records of login, hall and top-up. The From
 * functions replace missing or unusable fields with defaults, so screens need not check each one,
 * while GoldChangeDZ can also reject a message whole. The ToJson functions and AutoActionRequest
 * build what is sent.
 */
#include "app/dezhou/common/records/HallRecordsDZ.h"

#include <algorithm>

namespace vorla::dz {

Json LoginRequestDZ::ToJson() const {
  return Json::object({{"uid", uid},
                       {"version", version},
                       {"device", device},
                       {"game_id", game_id},
                       {"token", token}});
}

LoginInfoDZ LoginInfoDZ::From(const Json& json) {
  return {.msg = TextOf(json["msg"]),
          .id = IdDZ::From(json["id"]),
          .nickname = TextOf(json["nickname"]),
          .picture = TextOf(json["picture"]),
          .gold = ChipsOf(json["gold"])};
}

std::optional<GoldChangeDZ> GoldChangeDZ::From(const Json& json) {
  // Of `old` only the presence counts; its content is never read.
  if (!json.has("old") || !json.has("new")) return std::nullopt;
  const Json gold = json["new"]["gold"];
  // Stays an optional instead of falling back to 0, which would read as a user who has lost all
  // gold.
  return GoldChangeDZ{.gold = gold.integer()};
}

ServerTextDZ ServerTextDZ::From(const Json& json) {
  return {.msg = TextOf(json["msg"])};
}

RoomOptionDZ RoomOptionDZ::From(const Json& json) {
  return {.option_id = IdDZ::From(json["option_id"]), .option_title = TextOf(json["option_title"])};
}

// The bounds keep IsFull meaningful: a row with neither number counts as 0 of 1 and is open, and a
// negative `people` becomes 0.
RoomListRowDZ RoomListRowDZ::From(const Json& json) {
  return {.id = IdDZ::From(json["id"]),
          .table_id = IdDZ::From(json["table_id"]),
          .people = std::max(json["people"].smallIntegerOr(0), 0),
          .max_limit_player_num = std::max(json["max_limit_player_num"].smallIntegerOr(1), 1),
          .limit = TextOf(json["limit"])};
}

LoadCompleteDZ LoadCompleteDZ::From(const Json& json) {
  return {.state = TextOf(json["state"]), .pot = ChipsOf(json["pot"])};
}

MarqueeNoticeDZ MarqueeNoticeDZ::From(const Json& json) {
  // The table id is held twice, as an IdDZ to compare and inside the line for the tap, and both
  // must name the same table.
  MarqueeNoticeDZ decoded{.notice = MarqueeNotice::From(json),
                          .table_id = IdDZ::From(json["table_id"])};
  // The line that a tap follows names a table only by an id that the tables compare with.
  decoded.notice.line.tableId = decoded.table_id.IsPresent()
                                    ? std::optional(WireId(decoded.table_id.ToJson()))
                                    : std::nullopt;
  return decoded;
}

Json TopUpRequestDZ::ToJson() const {
  // The flag travels as the number 1 or 0, not as a JSON boolean.
  return Json::object({{"num", num}, {"is_set_default_buy_bet", is_set_default_buy_bet ? 1 : 0}});
}

// The enumerators' numbers are what is sent, so CheckOrFold gives {"opt": 1}; renumbering them
// would change the request.
Json AutoActionRequest(AutoActionDZ action) {
  return Json::object({{"opt", static_cast<int>(action)}});
}

}  // namespace vorla::dz
