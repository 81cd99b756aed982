#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/niuniu/models/BetRules.h"
#include "engine/action/Action.h"
#include "engine/scene/Node.h"

namespace vorla {
class Sprite;
}  // namespace vorla

namespace vorla::nn {

/// One chip picture, lying on an area or on its way to one.
struct NiuNiuGold {
  Handle<Sprite> sprite;
  bool actionOver = true;
  std::string sound;
  /// On its way, but still waiting beneath the crowd's picture, which hides it: it is not drawn.
  bool underCrowd = false;

  /// On the table or on its way, drawn or not.
  bool isVisible() const;
  Vec2 getPosition() const;
};

/// A spot where chips start or end: top seats 1..8, the crowd, the banker, the player.
enum Spot { CROWD_SPOT = 9, BANKER_SPOT = 10, MY_SPOT = 11 };

/// How chips fly to an area.
struct ChipFlight {
  int area = 1;               ///< 1..4
  std::int64_t newTotal = 0;  ///< the area's desk total after it, not the rise
  int from = MY_SPOT;         ///< a seat 1..8 or one of the spots
  std::optional<int> mostChips;
  std::string sound;
  bool keepTotal = false;  ///< the desk total stays as it is, for a payout
  bool inBatch = false;    ///< the sound is the batch's
};

/// The chips on the four areas and the desk totals above them. All chips share one picture in a
/// layer of their own; those at rest lie beneath those that move.
class NiuNiuChipDesk {
public:
  /// `table` holds the areas `sp_bet_sel1..4` and the totals' labels; `spotPosition` says where a
  /// spot lies on it.
  NiuNiuChipDesk(Node& table, std::function<Vec2(int)> spotPosition);

  std::size_t ChipCount() const;
  /// The layer above the areas while they take bets, and above the hands for the settlement.
  void SetDepth(int depth);
  void Leave();

  /// `count` chips at rest on the area at once.
  void Lay(int area, int count);
  /// Chips for the rise fly from the flight's spot to its area.
  void Fly(const ChipFlight& flight, std::int64_t rise);
  /// The flights between share one sound, on the first chip and every fifth of a counter.
  void BeginBatch(std::string sound, int counter);
  void EndBatch();
  void RemoveAll();
  /// A chip that has not set off yet goes with its list, so that it cannot land on a later round.
  void DropHiddenChips();
  bool hasBetRunning() const;
  void updateDesktopBet(const AreaAmounts& desktopBet);

  // The settlement
  /// Every chip flown or called away since.
  int MovedCount() const { return accountBetCount; }
  void ResetMovedCount() { accountBetCount = 0; }
  /// The chips of the areas that did not win go to the banker, the last laid first; whether any
  /// did.
  bool CollectLosing(const std::function<bool(int)>& won);
  void ForgetArea(int area) { Ani_bets[static_cast<std::size_t>(area - 1)].clear(); }
  /// The chips of a winning area go to whoever bet on it; the shortest wait between two, if any.
  std::optional<double> HandOut(int area, std::int64_t desktopBet, std::int64_t myBet,
                                const std::vector<SeatStake>& seats);

private:
  std::vector<NiuNiuGold>& On(int area) { return Ani_bets[static_cast<std::size_t>(area - 1)]; }
  std::string ChipSound(const ChipFlight& flight, int chip);
  Vec2 RandomPointOf(int area) const;
  /// The first steps of a chip: it shows and fades in where it waits, or only once it sets off,
  /// from beneath the crowd's picture.
  std::vector<ActionPtr> WaitToSetOff(int area, const Handle<Sprite>& handle, bool fromCrowd,
                                      Seconds wait);
  /// The chip that a flight put on an area's list, unless it has gone since.
  NiuNiuGold* FlyingChip(int area, const Handle<Sprite>& sprite);
  /// The oldest chips of an area go where it holds more than can be told apart.
  void KeepChipsCountable(int area);
  void TakeOff(const Handle<Sprite>& chip);
  void LayDown(const Handle<Sprite>& chip);
  void moveBet(NiuNiuGold& chip, Vec2 target, Seconds wait);

  Node& _table;
  std::function<Vec2(int)> _spotPosition;
  Handle<Node> _chipLayer;
  std::array<std::vector<NiuNiuGold>, AREA_COUNT> Ani_bets;
  int accountBetCount = 0;
  std::optional<std::string> batchSound;  ///< while the flights of one batch start
  int batchCounter = 0;
};

}  // namespace vorla::nn
