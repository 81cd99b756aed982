#pragma once

#include <cstdint>
#include <string_view>

#include "app/doudizhu/models/PlayerProfile.h"
#include "app/doudizhu/services/TableMessages.h"

namespace vorla::ddz {

/// What a table plays for, as the fields that hold it.
struct Stakes {
  std::int64_t PlayerProfile::*holding;
  std::int64_t SeatResult::*change;
  std::int64_t SeatResult::*balance;
  /// Follows the amount won or lost.
  std::string_view unit;
};

inline constexpr Stakes COIN_STAKES{&PlayerProfile::coin, &SeatResult::total, &SeatResult::coins,
                                    "乐豆"};
inline constexpr Stakes SCORE_STAKES{&PlayerProfile::score, &SeatResult::scoreTotal,
                                     &SeatResult::score, ""};

}  // namespace vorla::ddz
