#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/encoding/Json.h"

namespace vorla {

struct RankBoardRow {
  std::int64_t gold = 0;
  std::string nickname;
  std::string picture;
  std::string picture2;
  std::optional<std::string> signature;

  static RankBoardRow From(const Json& json);
};

/// A leaderboard, and the player's own standing in it.
struct RankBoardReply {
  std::vector<RankBoardRow> user_info;  ///< first place first
  std::string today_rank;               ///< a text, perhaps followed by "|RRGGBB"
  std::string yesterday_rank;
  std::string desc;
  bool is_award = false;
  std::string award_str;
  bool is_get_award = false;
  std::int64_t today_win_gold = 0;

  static RankBoardReply From(const Json& json);
};

}  // namespace vorla
