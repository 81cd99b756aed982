#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/encoding/Json.h"

namespace vorla {

/// How a promotion contest's count of entrants moves by itself.
struct EntrantDrift {
  int player_base_num = 0;  ///< the count to show first
  int min_num = 0;
  int max_num = 0;
  int leastStep = 0;
  int greatestStep = 0;
  std::optional<Seconds> change_time;  ///< positive; without it the count stands still

  static EntrantDrift From(const Json& json);
};

struct PromotionRewardRow {
  std::string id;  ///< the rank or ranks
  std::string picture;
  std::string desc;

  static PromotionRewardRow From(const Json& json);
};

struct PromotionStage {
  std::string title;  ///< its number
  std::string player_num;
  std::string desc;
  bool is_jinji = false;  ///< it leads on to another
  bool select = false;    ///< the player is in it now

  static PromotionStage From(const Json& json);
};

/// A promotion contest before the sign-up. Its texts are worded by the server.
struct PromotionRoomInfo {
  std::string title;
  std::string start_condition;
  std::string duration;
  std::string enroll_condition;
  std::string enroll_cost;
  EntrantDrift entrants;
  std::optional<std::vector<PromotionRewardRow>> rewards;

  static PromotionRoomInfo From(const Json& json);
};

/// A promotion contest between the sign-up and its start.
struct PromotionWaitInfo {
  std::string title;
  int max_player_num = 0;  ///< the entrants with which it starts
  std::string wait_time;
  std::string duration;
  std::string playing_player_num;
  EntrantDrift entrants;
  std::optional<std::vector<PromotionStage>> list;

  static PromotionWaitInfo From(const Json& json);
};

/// A promotion contest between two stages.
struct PromotionRoundInfo {
  std::string msg;  ///< if not empty, a refusal and all there is
  std::string title;
  std::string rule;
  int cur_rank = 0;
  int total_rank = 0;
  std::optional<std::vector<PromotionStage>> list;
  std::vector<std::string> tips_list;
  std::optional<Seconds> change_time;  ///< of the tips; positive

  static PromotionRoundInfo From(const Json& result);
};

}  // namespace vorla
