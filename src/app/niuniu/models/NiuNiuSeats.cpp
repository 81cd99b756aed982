/*
 * Turns the seat records of the server into the top players that the table shows, and answers
 * questions about them. TakeSeats supplies the records and setTopPlayer converts them; the queries
 * read the converted list. The player's id has to be known before setTopPlayer runs, since it
 * decides whose name is masked.
 */
#include "app/niuniu/models/NiuNiuSeats.h"

#include <algorithm>
#include <functional>

namespace vorla::nn {

void NiuNiuSeats::enter(const NiuNiuEnterInfo& info) {
  TakeSeats(info.seat_info);
  TakeSitDownFloor(info.configs);
}

void NiuNiuSeats::TakeSitDownFloor(const std::optional<NiuNiuConfigs>& configs) {
  // A missing limit falls back to SIT_DOWN_FLOOR and does not keep an earlier one.
  config_sitdown_min_limit = configs && configs->config_sitdown_min_limit
                                 ? *configs->config_sitdown_min_limit
                                 : SIT_DOWN_FLOOR;
}

void NiuNiuSeats::setTopPlayer(const NiuNiuMe& me) {
  if (!seat_info) return;
  for (int seat = 1; seat <= SEAT_COUNT; ++seat) {
    TopPlayer& top = topPlayers[static_cast<std::size_t>(seat - 1)];
    const auto& record = (*seat_info)[static_cast<std::size_t>(seat - 1)];
    if (!record) {
      // Clears the seat, so a player who left does not linger.
      top = {};
      continue;
    }
    // The player's own seat is shown unmasked even if the record asks for masking.
    const bool masked = record->masking && !me.IsMe(record->player_id);
    top = {.beSeated = true,
           .gold = record->gold,
           .is_banker = record->is_banker,
           .player_id = record->player_id,
           .nickname = masked ? record->nickname2 : record->nickname,
           .picture = masked ? std::string() : record->player_picture,
           .picture2 = record->player_picture2};
  }
  _seated.emit();
}

bool NiuNiuSeats::SeatsMe(const NiuNiuMe& me) const {
  return std::ranges::any_of(
      topPlayers, [&me](const TopPlayer& top) { return top.beSeated && me.IsMe(top.player_id); });
}

bool NiuNiuSeats::IsSeated(int seat) const {
  // The range is checked first, so a number outside 1 to 8 is never looked up.
  return seat >= 1 && seat <= SEAT_COUNT && (*this)[seat].beSeated;
}

bool NiuNiuSeats::SeatsOther(int seat, const std::optional<WireId>& bankerId,
                             const NiuNiuMe& me) const {
  if (!IsSeated(seat)) return false;
  const TopPlayer& top = (*this)[seat];
  return !(bankerId && *bankerId == top.player_id) && !me.IsMe(top.player_id);
}

std::vector<int> NiuNiuSeats::Richest() const {
  std::vector<int> order;
  for (int seat = 1; seat <= SEAT_COUNT; ++seat) {
    if ((*this)[seat].beSeated && (*this)[seat].gold > 0) order.push_back(seat);
  }
  // Equal gold keeps the seat order: 500, 900 and 500 in seats 1 to 3 give 2, 1, 3.
  std::ranges::stable_sort(order, std::greater{}, [this](int seat) { return (*this)[seat].gold; });
  return order;
}

}  // namespace vorla::nn
