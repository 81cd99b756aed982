/*
 * Reads the wheel, its prizes and the result of a draw from JSON, and finds the place of a drawn
 * prize on the wheel.
 */
#include "app/lobby/userdata/records/rewards/RotaryTable.h"

#include <algorithm>

namespace vorla {

WheelPrize WheelPrize::From(const Json& json) {
  return {.id = WireId(json["id"]),
          .icon = json["icon"].textOr(),
          .name = json["name"].textOr(),
          .is_go_package = json["is_go_package"].flag()};
}

RotaryTable RotaryTable::From(const Json& json) {
  // The clamp keeps the start position on the wheel: 0 becomes 1 and 12 becomes 8.
  RotaryTable table{.prize_configs = json["prize_configs"].list(WheelPrize::From),
                    .free_lottery_count = json["free_lottery_count"].smallInteger(),
                    .index = std::clamp(json["index"].smallIntegerOr(1), 1, PRIZE_COUNT)};
  // A short list is filled up with blank prizes and a long one cut, so positions 0 to 7 exist
  // whatever the server sends.
  table.prize_configs.resize(PRIZE_COUNT);
  return table;
}

std::optional<int> RotaryTable::PositionOf(const WireId& prize) const {
  const auto found = std::ranges::find(prize_configs, prize, &WheelPrize::id);
  if (found == prize_configs.end()) return std::nullopt;
  return static_cast<int>(found - prize_configs.begin());
}

LuckyDraw LuckyDraw::From(const Json& json) {
  return {.id = WireId(json["id"]),
          .mystery_award = json["mystery_award"].list(WheelPrize::From),
          .free_lottery_count = json["free_lottery_count"].smallInteger()};
}

}  // namespace vorla
