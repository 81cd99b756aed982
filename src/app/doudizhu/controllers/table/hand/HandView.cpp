/*
 * Shows the hand as a row of card views and tells which of them a finger touches. Entry i of the
 * row belongs to card i of the hand; a played card leaves an empty handle behind, so indexes stay
 * valid while positions are worked out from the cards still shown. A deal adds one card per timed
 * step until the row is complete, and finishDeal() can replace the rest of it with the whole hand.
 * Lifting and framing only follow the flags of the hand.
 */
#include "app/doudizhu/controllers/table/hand/HandView.h"

#include <algorithm>

#include "app/doudizhu/views/cards/BigCardView.h"

namespace vorla::ddz {
namespace {

constexpr Seconds CLOSE_GAPS_TIME = 0.2;

constexpr float STRIP_MARGIN = 10;
constexpr float NARROWEST_SWEEP = 5;

/// The right end of the strip on which a card is touched. A sweep has to reach further into a card
/// than a tap, so that it does not take one card too many.
float stripRight(const BigCardView& card, std::size_t count, bool isLast, bool isBegin) {
  // For a centre at 200 and a width of 120, the last card reaches to 260, a first touch to 210
  // (200 in a hand larger than the dealt one), and a sweep to 200 - 30 + 20 = 190.
  const float centre = card.position().x;
  const float width = card.shownSize().width;
  if (isLast) return centre + width / 2;
  if (isBegin) return count <= DEALT_HAND_SIZE ? centre + STRIP_MARGIN : centre;
  return centre - width / 4 + 2 * STRIP_MARGIN;
}

}  // namespace

void HandView::dispatchMyCards(const Cards& cards, std::function<void()> onDealt) {
  // Must come before the new deal is stored, as it empties _dealt too.
  clear();
  _dealt = cards;
  _onDealt = std::move(onDealt);
  // An empty hand ends here, without a call of onDealt.
  if (cards.empty()) return;
  addCard(cards.front(), slot(0, 1));
  dealNextCard();
}

void HandView::dispatchCardsAgain(const Cards& cards) {
  clear();
  for (const CardCode card : cards) {
    addCard(card, slot(_cards.size(), cards.size()));
  }
}

void HandView::finishDeal() {
  if (_dealt.empty()) return;
  // The cards are moved out of _dealt first: dispatchCardsAgain() starts with clear(), which would
  // empty the very list it is reading.
  dispatchCardsAgain(std::exchange(_dealt, {}));
  _onDealt();
}

void HandView::dealNextCard() {
  if (_cards.size() == _dealt.size()) {
    // Emptied before the callback, so that a finishDeal() from then on returns early and the
    // callback is not run twice.
    _dealt.clear();
    return _onDealt();
  }
  // The new card starts on the place of the current last one, then layOut() spreads the row. The
  // second card starts in the middle, on the first, and both move half a step outwards.
  addCard(_dealt[_cards.size()], slot(_cards.size() - 1, _cards.size()));
  layOut(DEAL_STEP);
  after(DEAL_STEP, [this] { dealNextCard(); });
}

void HandView::addLordCards(const Cards& hand, const Cards& lordCards, bool animated) {
  dispatchCardsAgain(hand);
  // Set after dispatchCardsAgain(), whose clear() resets it. The layOut() that follows puts the
  // corner mark on the last card.
  _landlord = true;
  layOut(0);
  for (const auto& card : _cards) {
    if (!animated || std::ranges::count(lordCards, card->card()) == 0) continue;
    card->setY(card->position().y + BigCardView::getTopDownOffset());
    card->putdownCardWithDelay();
  }
}

void HandView::removePlayed(const HandCards& hand, bool animated) {
  // The row can be shorter than the hand, for instance while a deal is running.
  for (std::size_t index = 0; index < std::min(hand.size(), _cards.size()); ++index) {
    if (hand[index].sended) removeIfPresent(_cards[index]);
  }
  layOut(animated ? CLOSE_GAPS_TIME : 0);
}

void HandView::follow(const HandCards& hand) {
  for (std::size_t index = 0; index < std::min(hand.size(), _cards.size()); ++index) {
    const auto& card = _cards[index];
    if (!card) continue;
    hand[index].top ? card->liftupCard() : card->putdownCard();
    hand[index].selected ? card->selected() : card->unselect();
  }
}

void HandView::clear() {
  // _onDealt is left as it is; with _dealt empty, finishDeal() returns before it would use it.
  stopAllActions();
  removeAllChildren();
  _cards.clear();
  _dealt.clear();
  _landlord = false;
}

bool HandView::isAnyCardsRunningActions() const {
  return std::ranges::any_of(shownCards(), [](const auto& card) { return card->isLocked(); });
}

bool HandView::isLocked(std::size_t index) const {
  // An index without a view counts as locked, so the end of a touch does not toggle it.
  return index >= _cards.size() || !_cards[index] || _cards[index]->isLocked();
}

std::vector<std::size_t> HandView::cardsUnder(const Sweep& sweep) const {
  const float from = std::min(sweep.fromX, sweep.to.x);
  const float length = std::abs(sweep.to.x - sweep.fromX);
  // A sweep shorter than 5 shrinks to a point at its left end: 100 to 103 tests only 100, while
  // 100 to 90 tests the span from 90 to 100.
  const float to = length < NARROWEST_SWEEP ? from : from + length;
  const auto shown = shownCards();

  std::vector<std::size_t> touched;
  for (std::size_t index = 0; index < _cards.size(); ++index) {
    const auto& card = _cards[index];
    if (!card) continue;
    const Size size = card->shownSize();
    const float left = card->position().x - size.width / 2 + STRIP_MARGIN;
    // shown.back() is valid here, because the card at hand is itself among those shown.
    const float right = stripRight(*card, shown.size(), card == shown.back(), sweep.isBegin);
    const bool level = std::abs(sweep.to.y - card->position().y) <= size.height / 2;
    if (level && left <= to && from <= right) touched.push_back(index);
  }
  return touched;
}

/// A dealt hand or a larger one fills the row; a smaller one keeps that spacing, centred.
Vec2 HandView::slot(std::size_t place, std::size_t count) const {
  const auto gaps = static_cast<float>(std::max(count, DEALT_HAND_SIZE) - 1);
  const float step = (_right.x - _left.x) / gaps;
  // Half steps either side of the middle: one card gets 0, two get -0.5 and 0.5. `count` must be
  // at least 1, as count - 1 is unsigned.
  const float fromMiddle = static_cast<float>(place) - static_cast<float>(count - 1) / 2;
  return {(_left.x + _right.x) / 2 + fromMiddle * step, _left.y};
}

void HandView::addCard(CardCode card, Vec2 position) {
  _cards.push_back(add<BigCardView>(card));
  _cards.back()->setPosition(position);
}

void HandView::layOut(Seconds duration) {
  const auto shown = shownCards();
  for (std::size_t place = 0; place < shown.size(); ++place) {
    shown[place]->moveToSlot(slot(place, shown.size()), duration);
  }
  // Set anew on each layout, because another card becomes the last once the old one is played.
  if (_landlord && !shown.empty()) shown.back()->landownerCornerMark();
}

std::vector<Handle<BigCardView>> HandView::shownCards() const {
  auto shown = _cards;
  std::erase_if(shown, [](const auto& card) { return !card; });
  return shown;
}

}  // namespace vorla::ddz
