/*
 * Builds the player's record from a single JSON object, with the delivery details taken from that
 * same object and the games and text lists from arrays in it. Nothing is merged with an earlier
 * record: a field that the server leaves out gets its fallback, not its last known value. The
 * initializers must keep the order in which the header declares the fields, or the code won't
 * compile.
 */
#include "app/lobby/userdata/records/player/UserInfo.h"

#include "app/lobby/userdata/records/Fields.h"

namespace vorla {

DeliveryDetails DeliveryDetails::From(const Json& json) {
  return {.phone = json["phone"].textOr(),
          .realname = json["realname"].textOr(),
          .address = json["address"].textOr(),
          .wechat = json["wechat"].textOr()};
}

UserInfo UserInfo::From(const Json& json) {
  return {.id = json["id"].textOr(),
          .sdk_id = WireId(json["sdk_id"]),
          .channel = json["channel"].text(),
          .version = json["version"].text(),
          .nickname = json["nickname"].textOr(),
          .sex = json["sex"].smallIntegerOr(0),
          .picture = json["picture"].textOr(),
          .picture2 = json["picture2"].textOr(),
          .signature = json["signature"].textOr(),
          .level = json["level"].smallIntegerOr(1),
          .exp = json["exp"].integerOr(0),
          .max_exp = json["max_exp"].integerOr(0),
          .gold = json["gold"].integerOr(0),
          .ticket = json["ticket"].integerOr(0),
          .payed = json["payed"].smallIntegerOr(0),
          .ddz_ip = json["ddz_ip"].textOr(),
          .delivery = DeliveryDetails::From(json),
          .is_change_name = json["is_change_name"].flag(),
          .prompt_str = json["prompt_str"].textOr(),
          .prompt_type = json["prompt_type"].smallIntegerOr(0),
          .login_times = json["login_times"].smallIntegerOr(0),
          .has_new_mail = json["has_new_mail"].flag(),
          .enrolled_room_id = json["enrolled_room_id"].integerOr(0),
          .gameList = json["gameList"].list(GameListEntry::From),
          .is_open_horn = json["is_open_horn"].flag(),
          .is_close_fish = json["is_close_fish"].flag(),
          .last_champion_time = TimeOf(json["last_champion_time"]),
          .ddz = TextsOf(json["ddz"]),
          .texas = TextsOf(json["texas"]),
          .fruit = TextsOf(json["fruit"]),
          .shz = TextsOf(json["shz"]),
          .cow = TextsOf(json["cow"])};
}

}  // namespace vorla
