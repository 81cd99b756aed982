#pragma once

#include <optional>
#include <vector>

#include "app/doudizhu/models/HandCard.h"
#include "app/doudizhu/utils/CardType.h"

namespace vorla::ddz {

/// The play that the player has to beat.
struct RivalPlay {
  Cards cards;
  CardType type = CardType::Single;
};

/// Which cards of the player's hand are lifted, and which carry the frame: the remote's cursor, or
/// the marks of a finger. It changes only the flags; the hand's view then follows them.
class HandSelection {
public:
  using Indexes = std::vector<std::size_t>;

  explicit HandSelection(HandCards& hand) : _hand(hand) {}

  Cards getMyCardsValue() const;
  Cards getAlreadTopedCardValues() const;
  bool haveCardsAlreadyTopSelected() const;

  /// Without a rival play, the one suggested lead.
  std::vector<Cards> getHintableCards(const std::optional<RivalPlay>& rival) const;
  bool isTopedCardsValidToSend(const std::optional<RivalPlay>& rival) const;

  void onPlayerWantSelectLeftCard() { moveCursor(Direction::Left); }
  void onPlayerWantSelectRightCard() { moveCursor(Direction::Right); }
  void onPlayerWantLiftUpCard();
  void onPlayerWantPutDownCard();

  /// Lifts the rest of the combination that the lifted cards begin.
  void onAutoChooseLiftUpCard(const std::optional<RivalPlay>& rival);

  /// Leaves exactly these cards lifted, and no frame.
  void liftOnly(const Cards& cards);
  void clearAbandonedDispatch() { liftOnly({}); }

  /// Frames exactly these cards.
  void selectOnly(const Indexes& indexes);

  /// Lifts a framed card that is down, or puts it down. Answers whether it was lifted.
  bool toggleIfSelected(std::size_t index);

private:
  enum class Direction { Left, Right };

  /// The unplayed cards that have a flag, from left to right.
  Indexes unplayed(bool HandCard::*flag = nullptr) const;
  Cards codesOf(const Indexes& indexes) const;
  void moveCursor(Direction direction);

  HandCards& _hand;
};

}  // namespace vorla::ddz
