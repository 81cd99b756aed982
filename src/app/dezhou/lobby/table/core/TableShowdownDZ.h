#pragma once

#include "app/dezhou/lobby/table/core/TableBettingDZ.h"

namespace vorla::dz {

/// A mark of the showdown at a seat: the hand's name above it, or the winner's frame on it.
struct ShowdownMarkDZ {
  enum class Kind { Plate = 1, Frame = 2 };
  Handle<Node> node;
  ServerSeat sitId;
  Kind type = Kind::Plate;
};

/// The end of a hand: the hands turned up, the names over the seats, the pots paid out winner by
/// winner and the winning five lifted.
class TableShowdownDZ {
public:
  TableShowdownDZ(TableStageDZ& stage, TableSeatsDZ& seats, TableChipsDZ& chips,
                  TableCardsDZ& cards, TableBettingDZ& betting);

  /// "waiting" once the hands are revealed.
  std::function<void()> onReveal;

  void TableSettlement(const SettlementDZ& record);
  void OpenCards(const OpenCardsDZ& record);
  void WinAni(ServerSeat seat, const std::vector<CardCode>& winCards);
  void ResetWinAni();

  /// After the seats moved, the marks move with them.
  void PlaceMarks();

  void ClearTable();

  std::vector<Handle<Node>> _blackCardsList;
  std::vector<ShowdownMarkDZ> _cardsTypeList;

private:
  void Reveal(const SettlementDZ& record);
  void Payout(const SettlementDZ& record);
  void PayWinner(const WinnerRecordDZ& winner);
  void PayPot(ChipSpotDZ& spot, Chips amount, const WinnerRecordDZ& winner,
              std::shared_ptr<int> paid, bool fromMainPot);
  void TurnUp(const ShownHandDZ& hand);
  Vec2 PlateAt(ServerSeat seat) const;

  TableStageDZ& _stage;
  TableSeatsDZ& _seats;
  TableChipsDZ& _chips;
  TableCardsDZ& _cards;
  TableBettingDZ& _betting;
};

}  // namespace vorla::dz
