#pragma once

#include <cstdint>

#include "app/niuniu/models/NiuNiuTableModel.h"
#include "app/niuniu/views/NiuNiuAreaFocus.h"
#include "app/niuniu/views/NiuNiuChipButtons.h"
#include "app/niuniu/views/NiuNiuDeskBets.h"
#include "app/niuniu/views/NiuNiuTableTips.h"
#include "engine/scene/Node.h"

namespace vorla::nn {

/// The player's bets on the focused area: by OK, all the gold by the arrow up, one a second while a
/// finger holds the area, and continue bet, which repeats the last round's. Each keeps within the
/// limits and the gold, or asks or refuses as the table's rules say.
class NiuNiuBetting {
public:
  struct Parts {
    Node& host;   ///< whose timers a held finger waits on
    Node& table;  ///< the table's layout
    NiuNiuTableModel& model;
    NiuNiuAreaFocus& focus;
    NiuNiuChipButtons& chipButtons;
    NiuNiuDeskBets& deskBets;
    NiuNiuTableTips& tips;
    bool phone = false;
  };

  explicit NiuNiuBetting(Parts parts) : _(parts) {}

  /// Bets may be placed.
  bool allowChipin = true;
  /// A bet or the banker queue was asked for and its reply has not come.
  bool lock = false;

  /// A bet taken flies from the player to its area; the player's gold and bet follow the reply.
  void handleNiuNiu_Wager(const WagerReply& reply);
  /// What OK bets: the chosen chip, or the most that a bet may be.
  std::int64_t NextBet() const;
  void chipIn(std::int64_t amount, bool allIn);
  void chipInByTouch(int area);
  void ReleaseTouch();
  void continueWager();
  /// A chip button 1..5 chooses the amount; 6 turns continue bet on, if there is something to
  /// repeat, or off.
  void setAmount(int button);
  void setAmountInfo();
  void setContinueBet();
  /// The continue-bet button shows whether the round's bets can still be repeated.
  void ShowRepeatable(bool repeatable);

private:
  void TouchBetStep();
  bool checkGoldEnough(std::int64_t amount);
  void RefuseEmptyBet();
  void SendWager(int area, std::int64_t amount);

  Parts _;
  int heldArea = 0;  ///< the area a finger holds down, or 0
};

}  // namespace vorla::nn
