#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/encoding/Json.h"

namespace vorla {

/// The ring's lamps are numbered from 1 to 24, and the betting areas from 1 to 8.
inline constexpr int LAMP_COUNT = 24;
inline constexpr int AREA_COUNT = 8;
inline constexpr int COUNTER_MAX = 99;

/// The units on each area, in area order.
using FruitBets = std::array<int, AREA_COUNT>;

/// The sum of two amounts, held at the largest or the smallest where a server's numbers would
/// overflow it.
std::int64_t AddAmounts(std::int64_t a, std::int64_t b);

/// A lamp number from the server, or nothing when it names no lamp of the ring.
std::optional<int> LampOf(const Json& value);

/// What the server decided for one spin.
struct FruitMachineStartReply {
  std::optional<int> stop_id;  ///< nothing: the light has no lamp to run to
  int type = 0;                ///< the bonus type, 0 for none
  int animation = 0;           ///< the bonus light show
  std::vector<int> cells;      ///< the extra lamps of a bonus, only those of the ring
  std::vector<std::pair<int, std::int64_t>> wins;  ///< amounts won on lamps of the ring
  std::int64_t win = 0;
  std::optional<std::int64_t> credit;

  static FruitMachineStartReply From(const Json& result);

  bool IsBonus() const { return type > 0; }

  /// What the lamp won; several entries for one lamp add up.
  std::int64_t WinOn(int lamp) const;
};

/// The answers to the exchanges of gold and game currency and to a merge.
struct GameCurrencyReply {
  std::optional<std::int64_t> bet;     ///< the balance after changing gold into units
  std::optional<std::string> msg;      ///< a word from the server for a tips box
  std::optional<std::int64_t> credit;  ///< the balance once the win is merged
  int tag = 0;                         ///< above 0: go on to the fisherman

  static GameCurrencyReply From(const Json& result);
};

}  // namespace vorla
