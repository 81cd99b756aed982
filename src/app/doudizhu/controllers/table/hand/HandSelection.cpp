/*
 * Works out which cards of the hand are lifted or framed, and answers questions about the lifted
 * ones. It edits the flags of a hand it holds by reference and draws nothing, so a caller has to
 * bring the view up to date afterwards. Each change skips cards already played, mostly by going
 * through unplayed(). Hints, legality and completion come from the rule helpers, some of which
 * need the cards converted to WQ codes and back.
 */
#include "app/doudizhu/controllers/table/hand/HandSelection.h"

#include <algorithm>
#include <utility>

#include "app/doudizhu/utils/AutoChooseCard.h"
#include "app/doudizhu/utils/BeatTest.h"
#include "app/doudizhu/utils/Hints.h"

namespace vorla::ddz {

using namespace CardPredicate;

namespace {

bool contains(const auto& range, const auto& value) {
  return std::ranges::find(range, value) != range.end();
}

}  // namespace

Cards HandSelection::getMyCardsValue() const {
  return unplayedCards(_hand);
}

Cards HandSelection::getAlreadTopedCardValues() const {
  return codesOf(unplayed(&HandCard::top));
}

bool HandSelection::haveCardsAlreadyTopSelected() const {
  return std::ranges::any_of(unplayed(&HandCard::top),
                             [this](std::size_t index) { return _hand[index].selected; });
}

std::vector<Cards> HandSelection::getHintableCards(const std::optional<RivalPlay>& rival) const {
  const WQCards hand = convertTolvekToWQ(getMyCardsValue());
  // A lead gets a list with one entry. Against a rival the list has one entry for each play found,
  // so it is empty when none is.
  if (!rival) return {convertWQToTolvek(get_cards_anyone(hand))};
  std::vector<Cards> hints;
  for (const WQCards& play : get_cards_larger(typeOfPlay(convertTolvekToWQ(rival->cards)), hand)) {
    hints.push_back(convertWQToTolvek(play));
  }
  return hints;
}

bool HandSelection::isTopedCardsValidToSend(const std::optional<RivalPlay>& rival) const {
  const WQCards lifted = convertTolvekToWQ(getAlreadTopedCardValues());
  if (!rival) return typeOfPlay(lifted).legal();
  return compare_with_last_cards(convertTolvekToWQ(rival->cards), lifted);
}

void HandSelection::onPlayerWantLiftUpCard() {
  for (const std::size_t index : unplayed(&HandCard::selected)) {
    _hand[index].top = true;
  }
}

void HandSelection::onPlayerWantPutDownCard() {
  for (const std::size_t index : unplayed(&HandCard::selected)) {
    HandCard& card = _hand[index];
    // The frame takes over the old lifted state. A framed card that was up comes down and stays
    // framed; one that was already down loses its frame.
    card.selected = std::exchange(card.top, false);
  }
}

void HandSelection::onAutoChooseLiftUpCard(const std::optional<RivalPlay>& rival) {
  using namespace AutoChooseCard;
  const Cards hand = getMyCardsValue();
  const Cards lifted = getAlreadTopedCardValues();
  const Cards completed =
      convertIntToCards(rival ? getCardsFromCurrentCards({hand, lifted, rival->cards, rival->type})
                              : getCardsFromTopCards({hand, lifted}));
  for (const std::size_t index : unplayed()) {
    // Only ever lifts: a card that is already up stays up even if the completed combination leaves
    // it out.
    if (contains(completed, _hand[index].card)) _hand[index].top = true;
  }
}

void HandSelection::liftOnly(const Cards& cards) {
  for (const std::size_t index : unplayed()) {
    // Writes both flags of each unplayed card, so an empty list puts the whole hand down and
    // removes the frame.
    _hand[index].top = contains(cards, _hand[index].card);
    _hand[index].selected = false;
  }
}

void HandSelection::selectOnly(const Indexes& indexes) {
  for (const std::size_t index : unplayed()) {
    // The indexes count from the start of the whole hand, played cards included, not among the
    // unplayed ones.
    _hand[index].selected = contains(indexes, index);
  }
}

bool HandSelection::toggleIfSelected(std::size_t index) {
  HandCard& card = _hand.at(index);
  // False can mean that nothing changed or, further down, that the card was put down; only true
  // means a card went up.
  if (card.sended || !card.selected) return false;
  card.top = !card.top;
  return card.top;
}

HandSelection::Indexes HandSelection::unplayed(bool HandCard::*flag) const {
  Indexes indexes;
  for (std::size_t index = 0; index < _hand.size(); ++index) {
    // No flag means every unplayed card. The indexes come out ascending, which moveCursor() relies
    // on when it takes front() and back() as the outer ends.
    if (!_hand[index].sended && (!flag || _hand[index].*flag)) indexes.push_back(index);
  }
  return indexes;
}

Cards HandSelection::codesOf(const Indexes& indexes) const {
  Cards codes;
  for (const std::size_t index : indexes) {
    codes.push_back(_hand[index].card);
  }
  return codes;
}

/// Without a frame, the cursor sets out from a hint, which it puts down, or from the last card.
void HandSelection::moveCursor(Direction direction) {
  const Indexes cards = unplayed();
  if (cards.empty()) return;
  Indexes start = unplayed(&HandCard::selected);
  if (start.empty()) {
    start = unplayed(&HandCard::top);
    // The lifted cards must be read into `start` first, since this clears the flags they are found
    // by.
    clearAbandonedDispatch();
  }
  if (start.empty()) start = {cards.back()};

  const bool left = direction == Direction::Left;
  const auto from = std::ranges::find(cards, left ? start.front() : start.back());
  const auto place = static_cast<std::size_t>(from - cards.begin());
  // Wraps round at both ends. With unplayed cards {0, 2, 5}, left from 0 gives (0 + 3 - 1) % 3 =
  // 2, so card 5; right from 5 gives 3 % 3 = 0, so card 0. Adding the size first keeps the
  // unsigned value from dropping below zero.
  selectOnly({cards[(left ? place + cards.size() - 1 : place + 1) % cards.size()]});
}

}  // namespace vorla::ddz
