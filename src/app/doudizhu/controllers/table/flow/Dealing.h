#pragma once

#include "app/doudizhu/controllers/table/Table.h"

namespace vorla::ddz {

class MyHand;

/// The deal, and the hands that are played face up.
class Dealing {
public:
  Dealing(Table& table, MyHand& hand);

  /// Draws the cards on a table that has been cleared for them.
  void onGameDispatchingCard();

private:
  void handleGameDispatchCard(const DealInfo& deal);
  void handlePlayerShowCard(const ShownHand& shown);
  void dealCurrentOpenHandedPlayer();

  Table& _table;
  MyHand& _hand;
};

}  // namespace vorla::ddz
