/*
 * Reads a table's red-envelope state and prize.
 */
#include "app/lobby/userdata/records/contest/TableEnvelope.h"

namespace vorla {

RedEnvelopeState RedEnvelopeState::From(const Json& json) {
  // Only a status of 1 is ready; 0, 2 or none is not.
  return {.isReady = json["status"].integer() == 1, .desc = json["desc"].textOr()};
}

RedEnvelopePrize RedEnvelopePrize::From(const Json& json) {
  return {.msg = json["msg"].textOr(), .ticket = json["ticket"].integerOr(0)};
}

}  // namespace vorla
