#pragma once

#include <functional>
#include <vector>

#include "app/doudizhu/models/HandCard.h"
#include "engine/scene/Node.h"

namespace vorla::ddz {

class BigCardView;

/// The row of the player's own cards. View i shows card i of the hand, until that is played.
class HandView : public Node {
public:
  static constexpr Seconds DEAL_TIME = 3.8;
  /// From one dealt card to the next.
  static constexpr Seconds DEAL_STEP = DEAL_TIME / (DEALT_HAND_SIZE - 1);

  /// A sweep of a finger along the row, or its first touch.
  struct Sweep {
    float fromX;
    Vec2 to;
    bool isBegin;
  };

  /// The centres of the first and the last card of a full hand.
  HandView(Vec2 left, Vec2 right) : _left(left), _right(right) {}

  /// The hand grows from the middle outwards, one card after the other.
  void dispatchMyCards(const Cards& cards, std::function<void()> onDealt);
  /// The whole hand at once.
  void dispatchCardsAgain(const Cards& cards);
  /// Cuts a deal short that is still running.
  void finishDeal();

  /// Shows the landlord's hand. Its three new cards stand out for a moment when `animated`.
  void addLordCards(const Cards& hand, const Cards& lordCards, bool animated);

  /// Takes the played cards away and closes the gaps.
  void removePlayed(const HandCards& hand, bool animated);

  /// Lifts and frames the cards as their flags say.
  void follow(const HandCards& hand);
  void clear();

  bool isAnyCardsRunningActions() const;
  bool isLocked(std::size_t index) const;
  std::vector<std::size_t> cardsUnder(const Sweep& sweep) const;

private:
  Vec2 slot(std::size_t place, std::size_t count) const;
  void addCard(CardCode card, Vec2 position);
  void dealNextCard();
  void layOut(Seconds duration);
  std::vector<Handle<BigCardView>> shownCards() const;

  Vec2 _left;
  Vec2 _right;
  /// While the deal runs: all its cards.
  Cards _dealt;
  std::function<void()> _onDealt;
  std::vector<Handle<BigCardView>> _cards;
  bool _landlord = false;
};

}  // namespace vorla::ddz
