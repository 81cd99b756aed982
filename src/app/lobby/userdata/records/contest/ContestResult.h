/*
 * Plain records for how a contest ends, stands or goes on, sharing one type of rank row. They are
 * filled from replies by From, or directly, as the offline game's result is.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/lobby/userdata/records/contest/ContestRoom.h"
#include "engine/core/Clock.h"
#include "engine/core/encoding/Json.h"

namespace vorla {

struct ContestRankRow {
  std::string nickname;
  int rank = 0;
  std::string rewards;
  // In an offline result, the points with which the player came out of the game.
  std::int64_t score = 0;

  static ContestRankRow From(const Json& json);
};

struct ContestResult {
  RoomId roomId = 0;
  std::string roomName;
  // Ranks start at 1; 0 means that none was given.
  int myRank = 0;
  std::string rewards;  ///< a reward string; empty when nothing was won
  std::vector<ContestRankRow> ranks;
  bool isExtra = false;
  // Offline, 1 for a win and 0 for a loss.
  int rewardRank = 0;
  UnixTime time = 0;
  std::int64_t notice_ticket = 0;
  bool is_jinji_match = false;
  bool is_show = false;
  std::string rewardsDesc;
  int button_type = 0;

  static ContestResult From(const Json& json);
};

/// Where a running contest stands.
struct ContestStandings {
  // Stays Unknown for a name that is not recognised.
  FightType type = FightType::Unknown;
  std::string roomName;
  int myRank = 0;
  int playerNum = 0;
  int tableNum = 0;
  int roundNum = 0;
  int eliminationRemainNum = 0;
  bool isExtra = false;
  std::vector<ContestRankRow> ranks;

  static ContestStandings From(const Json& json);
};

/// The player goes on to the next stage.
struct ContestPromotion {
  int myRank = 0;
  bool isExtra = false;

  static ContestPromotion From(const Json& json);
};

}  // namespace vorla
