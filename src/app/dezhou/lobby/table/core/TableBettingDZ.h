#pragma once

#include <deque>

#include "app/dezhou/lobby/table/core/TableCardsDZ.h"
#include "app/dezhou/lobby/table/models/DealerLines.h"
#include "app/dezhou/lobby/table/views/TurnRingDZ.h"

namespace vorla::dz {

/// The action badge on show, and the seat it belongs to.
struct BetBadgeDZ {
  Handle<Sprite> sprite;
  ServerSeat sitId;
};

/// The dealer button and the blinds, whose turn it is with its light and ring, the bets, folds
/// and tips.
class TableBettingDZ {
public:
  TableBettingDZ(TableStageDZ& stage, TableSeatsDZ& seats, TableChipsDZ& chips,
                 TableCardsDZ& cards);

  void ConfirmDealer(const DealerRecordDZ& record);
  void TurnOperation(const TurnRecordDZ& message);
  void PlayerBet(const BetRecordDZ& record);
  void PlayerDiscard(const FoldRecordDZ& message);
  void PlayerToReward(const TipRecordDZ& message);
  void LightMoveAni(ClientSeat seat);

  /// A ring over a seat, which counts down from the time left.
  void StartRing(ServerSeat seat, std::optional<int> secondsLeft);
  void RemoveRing();
  void RemoveBadge();

  /// The dealer's lines, one after another in the bubble.
  void update();

  /// After the seats moved: the button, the ring and the badge follow their seats.
  void FollowSeats(int dealerSeat, std::optional<ServerSeat> leaving);

  Handle<Sprite> _dealerSprite;
  std::array<Handle<Node>, SEAT_COUNT> _dealerPlaceholderList;
  BetBadgeDZ _betTypeSprite;
  Handle<CountdownTimerOtherDZ> _countdownTimerOtherDZ;
  Handle<Node> _lightSprite;
  std::deque<DealerLine> _dealerSpeakList;
  Handle<Node> _dealerSpeakSprite;

private:
  void ShowBadge(int seat, const char* picture, bool mine);
  void RenderFold(const FoldRecordDZ& message);

  TableStageDZ& _stage;
  TableSeatsDZ& _seats;
  TableChipsDZ& _chips;
  TableCardsDZ& _cards;
};

}  // namespace vorla::dz
