/*
 * Lays out a play in half-card steps, eight cards in the first row and the rest in a second one
 * half a card lower. Alignment and badge are worked out from the same placeOf as the cards, so
 * they stay in line with them.
 */
#include "app/doudizhu/views/cards/CurrentCardView.h"

#include <algorithm>

#include "app/doudizhu/views/cards/SmallCardView.h"
#include "engine/layout/Layout.h"
#include "engine/render/nodes/Sprite.h"

namespace vorla::ddz {
namespace {

constexpr std::size_t FIRST_ROW_CARDS = 8;
constexpr Vec2 STEP{CARD_SIZE.width / 2, -CARD_SIZE.height / 2};

std::string_view badgeOf(CardType type) {
  switch (type) {
    case CardType::Straight: return "#shunzi.png";
    case CardType::StraightDouble: return "#liandui.png";
    case CardType::StraightThree:
    case CardType::StraightThreePlusSingle:
    case CardType::StraightThreePlusPair: return "#p_feiji.png";
    case CardType::Bomb: return "#p_bomb.png";
    case CardType::DoubleKing: return "#p_rocket.png";
    // An empty name means no badge, and OnCreate tests for it.
    default: return {};
  }
}

Vec2 placeOf(std::size_t index) {
  if (index < FIRST_ROW_CARDS) return {STEP.x * static_cast<float>(index), 0};
  // Index 7 ends the first row and index 8 starts the second at x = 0. The second row does not
  // wrap, however long the play.
  return {STEP.x * static_cast<float>(index - FIRST_ROW_CARDS), STEP.y};
}

}  // namespace

CurrentCardView::CurrentCardView(Cards cards, CardType cardType, bool landlordMark)
    : _cards(std::move(cards)), _cardType(cardType), _landlordMark(landlordMark) {}

void CurrentCardView::OnCreate() {
  for (std::size_t index = 0; index < _cards.size(); ++index) {
    const bool marked = _landlordMark && index + 1 == _cards.size();
    add<SmallCardView>(_cards[index], marked)->setPosition(placeOf(index));
  }
  if (const std::string_view badge = badgeOf(_cardType); !badge.empty()) addBadge(badge);
}

void CurrentCardView::centerTo(Vec2 place, Align align) {
  // With five cards the span is four steps: End shifts the node left by four, Middle by two, and
  // Begin leaves it at the place.
  if (align == Align::End) place.x -= firstRowSpan();
  if (align == Align::Middle) place.x -= firstRowSpan() / 2;
  setPosition(place);
}

float CurrentCardView::firstRowSpan() const {
  // Measured between the centres of the first and last card, so one card spans 0. The lower bound
  // of 1 keeps an empty play from wrapping below zero in the unsigned subtraction.
  return placeOf(std::clamp<std::size_t>(_cards.size(), 1, FIRST_ROW_CARDS) - 1).x;
}

void CurrentCardView::addBadge(std::string_view picture) {
  const auto badge = addChild(loadLayout("table/badge"));
  badge->setName("badge");
  badge->find<Sprite>("name")->setPicture(picture);
  // Centred on the first row, and moved down to the second when there is one.
  badge->setPosition({firstRowSpan() / 2, _cards.size() > FIRST_ROW_CARDS ? STEP.y : 0});
}

}  // namespace vorla::ddz
