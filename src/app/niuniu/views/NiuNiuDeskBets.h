#pragma once

#include <cstdint>
#include <optional>

#include "app/niuniu/models/NiuNiuDesk.h"
#include "app/niuniu/userdata/records/NiuNiuRecords.h"
#include "app/niuniu/views/NiuNiuChipDesk.h"
#include "engine/scene/Node.h"

namespace vorla::nn {

/// The desk's totals as chips on the areas, and the player's own bet and no-bet mark on each.
class NiuNiuDeskBets {
public:
  NiuNiuDeskBets(Node& table, NiuNiuDesk& desk, NiuNiuChipDesk& chips)
      : _table(table), _desk(desk), _chips(chips) {}

  /// The areas' totals at once, as a player who joins finds them.
  void LayDesk(const AreaMap& positions);
  void setDesktopBet(int area, std::int64_t total);
  /// Chips fly for what the area's total rose by.
  void createDesktopBet(const ChipFlight& flight);
  void updateDesktopBet();
  void removeAllBet();

  void hidePuttedInfo();
  void SetPutted(int area, std::int64_t amount, std::optional<bool> shown);
  /// As bets close, the areas without a bet of the player's say so.
  void ShowNoBets();
  void HideNoBet(int area);

private:
  Node& _table;
  NiuNiuDesk& _desk;
  NiuNiuChipDesk& _chips;
};

}  // namespace vorla::nn
