/*
 * Reads the server's answers about signing up, cancelling and still being in a contest. A missing
 * room id becomes 0, which is no room.
 */
#include "app/lobby/userdata/records/contest/SignUpReplies.h"

namespace vorla {

RoomEnrollment RoomEnrollment::From(const Json& json) {
  return {.roomId = json["roomId"].integerOr(0),
          .roomPlayerNumber = json["roomPlayerNumber"].smallIntegerOr(0)};
}

CancelledContest CancelledContest::From(const Json& json) {
  return {.roomId = json["roomId"].integerOr(0),
          .roomName = json["roomName"].textOr(),
          .isFree = json["isFree"].flag()};
}

// Despite its name, `list` is a single object, read as the waiting record.
PromotionSignUpReply PromotionSignUpReply::From(const Json& json) {
  return {.msg = json["msg"].textOr(),
          .roomId = json["roomId"].integerOr(0),
          .list = PromotionWaitInfo::From(json["list"])};
}

// `roomDetail` is not set here and stays empty until it is added later; the same holds for
// RunningContest.
RedEnvelopeSignUpReply RedEnvelopeSignUpReply::From(const Json& json) {
  return {.msg = json["msg"].textOr(),
          .roomId = json["roomId"].integerOr(0),
          .free_relief_count = json["free_relief_count"].smallInteger(),
          .is_auto_enter = json["is_auto_enter"].flag()};
}

RunningContest RunningContest::From(const Json& json) {
  return {.roomId = json["roomId"].integerOr(0),
          .isGaming = json["isGaming"].flag(),
          .msg = json["msg"].textOr()};
}

}  // namespace vorla
