#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "app/niuniu/userdata/records/NiuNiuRecords.h"
#include "app/niuniu/views/NiuNiuCard.h"

namespace vorla::nn {

/// One hand of five cards in a fan, with its hand-type badge.
class NiuNiuPlayer {
public:
  static constexpr float CARD_SPACING = 40;
  static constexpr int CARD_DEPTH = 4;

  NiuNiuPlayer(Node& parent, Vec2 firstCard, Vec2 badge);

  /// Face down, all in one pile at `pile`.
  void setCards(const NiuNiuHand& hand, Vec2 pile, bool isBanker);

  /// At their places, face up, with the badge and without its call.
  void showCards(const NiuNiuHand& hand, bool isBanker);

  void showCardType(bool withSound);
  void openAllCards();
  void flipCards();
  void removeCards();

  Vec2 getCardStPosition() const { return _first; }
  Vec2 cardPlace(int slot) const {
    return {_first.x + CARD_SPACING * static_cast<float>(slot), _first.y};
  }
  std::vector<std::unique_ptr<NiuNiuCard>>& cards() { return _cards; }
  void setLastCard(NiuNiuCard* card) { _lastCard = card; }
  bool hasBadge() const { return static_cast<bool>(_badge); }

  /// The hand's own delayed steps run here, so that opening all hands can stop them.
  Handle<Node> steps() const { return _steps; }

private:
  void take(const NiuNiuHand& hand, bool isBanker);

  Node& _parent;
  Vec2 _first;
  Vec2 _badgePlace;
  Handle<Node> _steps;
  std::vector<std::unique_ptr<NiuNiuCard>> _cards;
  NiuNiuCard* _lastCard = nullptr;
  Handle<Node> _badge;
  std::optional<int> _cardType;
  bool _losed = false;
};

}  // namespace vorla::nn
