#pragma once

#include "app/doudizhu/controllers/table/Table.h"
#include "app/doudizhu/controllers/table/flow/MyTurn.h"

namespace vorla::ddz {

/// The turns of play: every seat's turn, its play or its pass.
class TurnFlow {
public:
  TurnFlow(Table& table, MyHand& hand);

private:
  void handlePlayerSendCard(const PlayedCards& play);
  void handlePlayerInvalidSendCard();

  void onPlayerCountdown(TableSeat& seat);
  void onPlayerSendCard(TableSeat& seat);
  void onPlayerNotSendCard(TableSeat& seat);

  void takeOutOfHand(TableSeat& seat);
  void announcePlay(const TableSeat& seat);
  bool outbidsSameType(const PlayerModel& player);

  Table& _table;
  MyHand& _hand;
  MyTurn _myTurn;
};

}  // namespace vorla::ddz
