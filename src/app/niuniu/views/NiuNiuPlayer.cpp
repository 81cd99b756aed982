/*
 * Holds one hand's cards and badge and plays its turning over. Cards enter through setCards, face
 * down in the pile, or showCards, at their places; both first clear the old hand through take.
 * flipCards queues the reveal on `_steps`, and openAllCards cuts it short; both end in
 * showCardType, which straightens the fan and adds the badge.
 */
#include "app/niuniu/views/NiuNiuPlayer.h"

#include <fmt/format.h>

#include "app/niuniu/configs/AudioHelper.h"
#include "engine/action/Actions.h"

namespace vorla::nn {

using namespace act;

NiuNiuPlayer::NiuNiuPlayer(Node& parent, Vec2 firstCard, Vec2 badge)
    : _parent(parent), _first(firstCard), _badgePlace(badge) {
  // A node of its own for the timers, so that stopping them leaves the table's other actions
  // running.
  _steps = parent.add<Node>();
}

void NiuNiuPlayer::take(const NiuNiuHand& hand, bool isBanker) {
  removeCards();
  _cardType = hand.type;
  // The banker never counts as a loser here, so its badge keeps the plain picture without `_f`.
  _losed = !hand.win && !isBanker;
}

void NiuNiuPlayer::setCards(const NiuNiuHand& hand, Vec2 pile, bool isBanker) {
  take(hand, isBanker);
  for (const std::string& code : hand.cards) {
    _cards.push_back(std::make_unique<NiuNiuCard>(_parent, code, pile, CARD_DEPTH));
  }
}

void NiuNiuPlayer::showCards(const NiuNiuHand& hand, bool isBanker) {
  take(hand, isBanker);
  for (int slot = 0; const std::string& code : hand.cards) {
    _cards.push_back(
        std::make_unique<NiuNiuCard>(_parent, code, cardPlace(slot), CARD_DEPTH + 1 + slot));
    ++slot;
  }
  openAllCards();
}

void NiuNiuPlayer::showCardType(bool withSound) {
  if (_badge) _badge->removeFromParent();
  for (int slot = 0; auto& card : _cards) {
    card->stopAllActions();
    card->setRotation(0);
    card->setZOrder(CARD_DEPTH + 1 + slot);
    card->setPosition(cardPlace(slot));
    ++slot;
  }
  if (!_cardType || _cards.empty()) return;
  auto badge = create<Sprite>("niuniu/cardType/sp_card_bg.png");
  const auto type = fmt::format("niuniu/cardType/type{}{}.png", *_cardType, _losed ? "_f" : "");
  badge->addCentered(create<Sprite>(type));
  badge->setPosition(_badgePlace);
  // Five cards lie at depths 5 to 9, and the badge at 4 + 5 + 2 = 11, above them.
  _badge = _parent.addChild(std::move(badge), CARD_DEPTH + static_cast<int>(_cards.size()) + 2);
  if (const auto call = AudioHelper::TypeCall(*_cardType); withSound && call)
    AudioHelper::playEffect(*call);
}

void NiuNiuPlayer::openAllCards() {
  _steps->stopAllActions();
  for (auto& card : _cards) {
    card->showCardValue();
  }
  showCardType(false);
}

void NiuNiuPlayer::flipCards() {
  if (_lastCard) _lastCard->flipCards();
  // Halfway between the third and fourth slots: 100 to the right of the first card.
  const Vec2 middle{_first.x + 2.5F * CARD_SPACING, _first.y};
  // The cards gather from 0.5 to 0.7 seconds, fan out face up from 0.8 to 1.0, and the badge
  // follows at 1.1. The whole reveal fits in the 1.2 seconds between two hands.
  _steps->after(0.5, [this, middle] {
    for (auto& card : _cards) {
      card->setAction(moveTo(0.2, middle), false);
    }
  });
  _steps->after(0.8, [this] {
    for (int slot = 0; auto& card : _cards) {
      card->showCardValue();
      card->setZOrder(CARD_DEPTH + 1 + slot);
      card->setAction(moveTo(0.2, cardPlace(slot)), false, cardPlace(slot));
      ++slot;
    }
  });
  _steps->after(1.1, [this] { showCardType(true); });
}

void NiuNiuPlayer::removeCards() {
  _steps->stopAllActions();
  if (_badge) _badge->removeFromParent();
  _badge = {};
  _cards.clear();
  // Points into `_cards`, so it must not outlive them.
  _lastCard = nullptr;
}

}  // namespace vorla::nn
