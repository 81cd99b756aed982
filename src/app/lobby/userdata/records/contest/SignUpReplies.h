#pragma once

#include <optional>
#include <string>

#include "app/lobby/userdata/records/contest/ContestRoom.h"
#include "app/lobby/userdata/records/contest/PromotionInfo.h"
#include "engine/core/encoding/Json.h"

namespace vorla {

struct RoomEnrollment {
  RoomId roomId = 0;
  int roomPlayerNumber = 0;

  static RoomEnrollment From(const Json& json);
};

/// A sign-up that the player withdrew, or a contest that did not open.
struct CancelledContest {
  RoomId roomId = 0;
  std::string roomName;
  bool isFree = false;

  static CancelledContest From(const Json& json);
};

struct PromotionSignUpReply {
  std::string msg;  ///< why not, if refused
  RoomId roomId = 0;
  PromotionWaitInfo list;

  static PromotionSignUpReply From(const Json& json);
};

/// The answer to a sign-up for a red-envelope contest, or to a buy-back into one.
struct RedEnvelopeSignUpReply {
  std::string msg;  ///< why not, if refused
  RoomId roomId = 0;
  std::optional<int> free_relief_count;
  bool is_auto_enter = false;
  std::optional<ContestRoom> roomDetail;  ///< added by the room data

  static RedEnvelopeSignUpReply From(const Json& json);
};

/// Whether the player is still in a contest.
struct RunningContest {
  RoomId roomId = 0;
  bool isGaming = false;
  std::string msg;
  std::optional<ContestRoom> roomDetail;  ///< added by the room data

  static RunningContest From(const Json& json);
};

}  // namespace vorla
