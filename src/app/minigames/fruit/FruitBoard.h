#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "app/minigames/fruit/FruitRecords.h"

namespace vorla {

/// One betting area: its controls in the layout, its sounds and its lamps on the ring.
struct FruitMachineArea {
  std::string_view button;
  std::string_view counter;
  std::string_view betSound;
  std::string_view areaSound;
  std::span<const int> lamps;
  std::span<const int> jingleLamps;
};

/// The areas in their one order, that of the bets sent and of the counters.
std::span<const FruitMachineArea, AREA_COUNT> FruitAreas();

/// The area of a lamp, 1 to 8; lamps 10 and 22 belong to none.
std::optional<int> AreaOfLamp(int lamp);

/// Going forward from lamp 24 comes lamp 1.
constexpr int WrapLamp(int lamp) {
  return ((lamp - 1) % LAMP_COUNT + LAMP_COUNT) % LAMP_COUNT + 1;
}

/// The lamp n places behind lamp p.
constexpr int checkIndex(int n, int p) {
  return WrapLamp(p - n);
}

/// Steps from one lamp to another, forward or back; 0 to 23.
constexpr int LampDistance(int from, int to, bool forward) {
  const int ahead = ((to - from) % LAMP_COUNT + LAMP_COUNT) % LAMP_COUNT;
  return forward ? ahead : (LAMP_COUNT - ahead) % LAMP_COUNT;
}

}  // namespace vorla
