#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Clock.h"

namespace vorla::dz {

/// One thing the dealer says after a tip.
struct DealerLine {
  std::string sound;
  std::string text;
  Seconds time = 0;  ///< how long the bubble stays
};

/// Line n of the thirty, or nothing outside 1 to 30; no number is line 1.
std::optional<DealerLine> DelearchatSpeak(std::optional<std::int64_t> number);

}  // namespace vorla::dz
