#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/lobby/common/WireId.h"

namespace vorla {

struct WheelPrize {
  WireId id;
  std::string icon;
  std::string name;
  bool is_go_package = false;  ///< it goes into the bag, which then opens

  static WheelPrize From(const Json& json);
};

/// The lucky wheel as the server offers it.
struct RotaryTable {
  static constexpr int PRIZE_COUNT = 8;

  std::vector<WheelPrize> prize_configs;  ///< always `PRIZE_COUNT`, in the wheel's order
  std::optional<int> free_lottery_count;
  int index = 0;  ///< the position, from 1, at which the stepping wheel starts

  static RotaryTable From(const Json& json);

  /// From 0.
  std::optional<int> PositionOf(const WireId& prize) const;
};

struct LuckyDraw {
  WireId id;
  std::vector<WheelPrize> mystery_award;
  std::optional<int> free_lottery_count;

  static LuckyDraw From(const Json& json);
};

}  // namespace vorla
