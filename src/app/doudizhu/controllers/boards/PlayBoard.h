#pragma once

#include "app/doudizhu/controllers/boards/PlayBoardDelegate.h"
#include "app/doudizhu/controllers/boards/TurnBoard.h"

namespace vorla::ddz {

/// What the three boards of a play share: the arrows choose cards, and Down walks through hints.
class PlayBoard : public TurnBoard {
protected:
  PlayBoard(PlayBoardDelegate& delegate, std::string_view layout, int seconds,
            std::string_view clockPlace = "timerPlaceholder");

  void giveNextHint();
  virtual void onHintKey() { giveNextHint(); }

  /// Offline, the player's move is made for them first, which usually closes the board.
  void expire(bool automatic);
  static void announceOfflineExpiry();

  bool onKeypadUp() override;
  bool onKeypadDown() override;
  bool onKeypadLeft() override {
    _delegate.onPlayerWantSelectLeftCard();
    return true;
  }
  bool onKeypadRight() override {
    _delegate.onPlayerWantSelectRightCard();
    return true;
  }

  PlayBoardDelegate& _delegate;

private:
  std::optional<std::vector<Cards>> _hintCards;
  std::size_t _hintTimes = 0;
};

}  // namespace vorla::ddz
