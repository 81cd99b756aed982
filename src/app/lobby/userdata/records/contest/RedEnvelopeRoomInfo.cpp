/*
 * Reads a red-envelope contest's rules and ranking from JSON; a row without a ticket text gets
 * "0", so its amount is not blank.
 */
#include "app/lobby/userdata/records/contest/RedEnvelopeRoomInfo.h"

namespace vorla {

RedEnvelopeRankRow RedEnvelopeRankRow::From(const Json& json) {
  return {.nickname = json["nickname"].textOr(),
          .ticket = json["ticket"].textOr("0"),
          .picture = json["picture"].textOr()};
}

RedEnvelopeRoomInfo RedEnvelopeRoomInfo::From(const Json& json) {
  return {.rule = json["rule"].textOr(), .rank = json["rank"].list(RedEnvelopeRankRow::From)};
}

}  // namespace vorla
