#pragma once

#include <cstdint>
#include <optional>

#include "app/niuniu/userdata/records/NiuNiuRecords.h"

namespace vorla::nn {

/// The eight top seats as the server fills them, and what it takes to sit down in one.
struct NiuNiuSeats {
  /// What a seat asks of whoever sits down, unless the table's settings say otherwise.
  static constexpr std::int64_t SIT_DOWN_FLOOR = 200'000;

  std::optional<SeatMap> seat_info;
  std::int64_t config_sitdown_min_limit = SIT_DOWN_FLOOR;

  /// At entry the floor is the usual one, unless the settings that come with it name another.
  void TakeSitDownFloor(const std::optional<NiuNiuConfigs>& configs) {
    config_sitdown_min_limit = configs && configs->config_sitdown_min_limit
                                   ? *configs->config_sitdown_min_limit
                                   : SIT_DOWN_FLOOR;
  }
  bool MaySitDown(std::int64_t gold) const { return gold >= config_sitdown_min_limit; }
};

}  // namespace vorla::nn
