#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/niuniu/models/NiuNiuMe.h"
#include "app/niuniu/userdata/records/NiuNiuRecords.h"
#include "engine/core/events/Signal.h"

namespace vorla::nn {

/// Who sits in one top seat, as the player sees it: a masked player shows others only a second
/// name and no picture.
struct TopPlayer {
  bool beSeated = false;
  std::int64_t gold = 0;  ///< as the last seat update gave it
  bool is_banker = false;
  WireId player_id;
  std::string nickname;
  std::string picture;
  std::string picture2;
};

/// The eight top seats as the server fills them, and what it takes to sit down in one.
class NiuNiuSeats {
public:
  /// What a seat asks of whoever sits down, unless the table's settings say otherwise.
  static constexpr std::int64_t SIT_DOWN_FLOOR = 200'000;

  std::int64_t config_sitdown_min_limit = SIT_DOWN_FLOOR;

  /// The entry's seats, and its floor: the usual one unless its settings name another.
  void enter(const NiuNiuEnterInfo& info);
  void TakeSitDownFloor(const std::optional<NiuNiuConfigs>& configs);
  void TakeSeats(const std::optional<SeatMap>& seats) { seat_info = seats; }
  /// The seats that the last records name are taken, the others empty, as the player sees them;
  /// listeners hear it.
  void setTopPlayer(const NiuNiuMe& me);

  bool MaySitDown(std::int64_t gold) const { return gold >= config_sitdown_min_limit; }
  /// Whether the player sits in one of them.
  bool SeatsMe(const NiuNiuMe& me) const;
  /// Whether someone sits in the seat 1..8.
  bool IsSeated(int seat) const;
  /// A seated player other than the player and the banker.
  bool SeatsOther(int seat, const std::optional<WireId>& bankerId, const NiuNiuMe& me) const;
  /// The seated with gold, richest first.
  std::vector<int> Richest() const;

  const TopPlayer& operator[](int seat) const {
    return topPlayers[static_cast<std::size_t>(seat - 1)];
  }

  [[nodiscard]] Subscription onSeated(std::function<void()> listener) {
    return _seated.connect(std::move(listener));
  }

private:
  std::optional<SeatMap> seat_info;
  std::array<TopPlayer, SEAT_COUNT> topPlayers;
  Signal<> _seated;
};

}  // namespace vorla::nn
