#pragma once

#include <cstdint>
#include <vector>

#include "app/niuniu/userdata/records/NiuNiuRecords.h"
#include "engine/scene/Node.h"

namespace vorla::nn {

/// The phone's five chip buttons, whose amounts follow the wager gear that holds the player's gold,
/// and the continue-bet button beside them.
class NiuNiuChipButtons {
public:
  /// `panel` is `p_amount`.
  explicit NiuNiuChipButtons(Node& panel) : _panel(panel) {}

  void TakeGears(std::vector<WagerGear> gears) { wager_gear = std::move(gears); }
  /// Picks the gear for the gold and labels the buttons with its amounts.
  void setAmountInfo(std::int64_t gold);
  /// Chooses one of the five buttons.
  void setAmount(int button);
  void setContinueBet(bool on);
  /// What a touch bets, or 0 for the bet limit.
  std::int64_t betAmount() const { return _betAmount; }

private:
  Node& _panel;
  std::vector<WagerGear> wager_gear;
  std::int64_t _betAmount = 0;
  int betAmountIdx = 5;
  int betAmountType = 1;
};

}  // namespace vorla::nn
