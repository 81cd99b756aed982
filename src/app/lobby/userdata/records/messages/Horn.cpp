/*
 * Reads the horn messages and the player's horn counts, which lie beside the other fields of a
 * reply.
 */
#include "app/lobby/userdata/records/messages/Horn.h"

namespace vorla {

HornMessage HornMessage::From(const Json& json) {
  return {.nickname = json["nickname"].textOr(), .content = json["content"].textOr()};
}

HornCounts HornCounts::From(const Json& json) {
  return {.single_horn_num = json["single_horn_num"].integerOr(0),
          .day_horn_num = json["day_horn_num"].integerOr(0)};
}

HornList HornList::From(const Json& json) {
  return {.desc = json["desc"].textOr(),
          .limit = json["limit"].smallInteger(),
          .counts = HornCounts::From(json),
          .contens = json["contens"].list(HornMessage::From)};
}

// After a refusal the counts are 0 by fallback, not the player's real ones, so look at `msg`
// first.
UseHornReply UseHornReply::From(const Json& json) {
  return {.msg = json["msg"].text(), .counts = HornCounts::From(json)};
}

}  // namespace vorla
