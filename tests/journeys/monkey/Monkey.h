#pragma once

#include <optional>
#include <vector>

#include "journeys/monkey/Dice.h"
#include "support/Hall.h"

namespace vorla::test {

/// A player without a plan. It also answers for the host, as the vendors' screens would.
class Monkey {
public:
  Monkey(Hall& hall, Dice& dice) : _hall(hall), _dice(dice) {}

  /// One mood hurries from box to box; another sits out whole games.
  void changeMood();

  /// One input, and a wait.
  void act();

  /// One key of the remote control, and the time for it to take effect.
  void pressCalmly();

  /// Lifts a finger or key that is still down.
  void letGo();

private:
  void giveAnyInput();
  void pressKey(KeyCode code);
  void holdKey();
  void holdTouch();
  void swipe();
  void type();
  void leaveAndComeBack();
  void wait();
  void answerForHost();
  void visitGame();

  Vec2 anyPoint();
  Vec2 anyTarget();

  Hall& _hall;
  Dice& _dice;
  int _backWeight = 0;
  int _longWaitWeight = 0;
  std::optional<KeyCode> _heldKey;
  std::optional<Vec2> _finger;
};

}  // namespace vorla::test
