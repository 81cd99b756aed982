#pragma once

#include "app/doudizhu/controllers/boards/PlayBoardDelegate.h"

namespace vorla::ddz {

class MyHand;
class Table;

/// The player's own turn of play: opens the fitting board, and does what the board asks for.
class MyTurn : private PlayBoardDelegate {
public:
  MyTurn(Table& table, MyHand& hand);

  void begin();

private:
  template <class Board, class... Args>
  void openBoard(Args... args);
  void moveWithLastCard();
  void onCaughtUp();

  bool haveCardsAlreadyTopSelected() const override;
  std::vector<Cards> getHintableCards() const override;

  void onPlayerWantSendCard() override;
  void onPlayerGiveupSendCard() override;
  void onTurnSendCardTimedout(bool automatic) override;
  void onPlayerNeedCardHint(const std::optional<Cards>& hintCards) override;
  void onPlayerWantLiftUpCard() override;
  void onPlayerWantPutDownCard() override;
  void onPlayerWantSelectLeftCard() override;
  void onPlayerWantSelectRightCard() override;

  Table& _table;
  MyHand& _hand;
  bool _lastCardWaits = false;
};

}  // namespace vorla::ddz
