#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/encoding/Json.h"

namespace vorla {

struct GameStatistics {
  std::string game;
  std::int64_t rounds = 0;
  std::int64_t champions = 0;

  static GameStatistics From(const Json& json);
};

/// What the exit box shows.
struct LogoutSummary {
  std::vector<GameStatistics> statistics;
  std::string free_lottery_count;  ///< a sentence; empty when no free draw waits

  static LogoutSummary From(const Json& json);
};

}  // namespace vorla
