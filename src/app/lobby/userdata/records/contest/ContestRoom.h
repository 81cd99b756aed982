#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/encoding/Json.h"

namespace vorla {

/// 0 is no room.
using RoomId = std::int64_t;

enum class ContestKind { ClassicContest, PromotionContest, RedEnvelopeContest };

/// A contest starts at a set time, or when enough people have signed up.
enum class OpenType { Time, People };

/// Players drop out below a score (DALI), play a fixed number of games (DINGJU), or first one and
/// then the other, or rise from stage to stage (JINJI).
enum class FightType { Unknown, DALI, DINGJU, BOTH, JINJI };

FightType FightTypeOf(const Json& name);

/// The prize for a range of ranks, as reward strings.
struct ContestRewardTier {
  int start_rank = 0;
  int end_rank = 0;
  std::string request;
  std::string request2;  ///< if not empty, the farmers' prize, and `request` the landlord's

  static ContestRewardTier From(const Json& json);
};

/// A Doudizhu contest. Times are on the server's clock.
struct ContestRoom {
  RoomId id = 0;
  std::string name;
  bool isWaiting = false;  ///< it takes sign-ups
  bool is_visible = false;
  UnixTime show_time = 0;
  UnixTime hide_time = 0;
  std::string front_only_tag;  ///< of the rooms of one series, only the latest is listed
  std::int64_t sort_weight = 0;
  OpenType open_type = OpenType::People;
  UnixTime start_time = 0;
  UnixTime enroll_deadline_time = 0;
  int open_min_number = 0;
  int open_max_number = 0;
  std::string tag;
  std::string enroll_cost;  ///< a reward string; empty when free
  std::string enroll_cost_desc;
  ContestKind enroll_type = ContestKind::ClassicContest;
  std::string icon;
  std::string activity_icon;
  bool is_showdown = false;
  bool is_jinji = false;
  FightType fight_type = FightType::Unknown;
  int round_number = 0;
  int elimination_remain_number = 0;
  int curr_round_number = 0;
  std::vector<ContestRewardTier> rewards;
  bool is_auto_enter = false;  ///< set by the lobby when a red-envelope table needs no wait

  /// False if the server left out the way of starting, the rewards or a part of one.
  bool hasSignUpDetails = true;

  static ContestRoom From(const Json& json);
};

}  // namespace vorla
