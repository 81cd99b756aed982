#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/encoding/Json.h"

namespace vorla {

/// A line that a player has broadcast.
struct HornMessage {
  std::string nickname;
  std::string content;

  static HornMessage From(const Json& json);
};

/// How many of the two horn items the player has.
struct HornCounts {
  std::int64_t single_horn_num = 0;
  std::int64_t day_horn_num = 0;

  static HornCounts From(const Json& json);
};

struct HornList {
  std::string desc;
  std::optional<int> limit;  ///< the most lines to keep on show
  HornCounts counts;
  std::vector<HornMessage> contens;  ///< oldest first; the server spells it so

  static HornList From(const Json& json);
};

struct UseHornReply {
  std::optional<std::string> msg;  ///< a refusal, which comes without counts
  HornCounts counts;

  static UseHornReply From(const Json& json);
};

}  // namespace vorla
