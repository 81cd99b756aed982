#pragma once

#include "app/doudizhu/controllers/table/Table.h"

namespace vorla::ddz {

class MyHand;
class TableLabels;

/// The end of a hand: who won what, the cards that were left, and the way to the next hand.
class Settlement {
public:
  Settlement(Table& table, MyHand& hand, TableLabels& labels);

  void removeWinLose() { removeIfPresent(_winLoseSprite); }
  void wantOpenBillingDetails();
  void closeBillingDetails() { removeIfPresent(_billingDetails); }

private:
  void handleTableGameOver(const SettlementRecord& record);
  void onPlayerIsWinner(TableSeat& seat);
  void showMyResult(const PlayerModel& me);
  void onTableRoundEnd();
  void resetSeats();

  Table& _table;
  MyHand& _hand;
  TableLabels& _labels;
  Handle<Node> _winLoseSprite;
  Handle<Node> _billingDetails;
};

}  // namespace vorla::ddz
