#pragma once

#include <cstdint>
#include <string_view>

#include "app/doudizhu/models/Seat.h"
#include "app/doudizhu/utils/CardCode.h"
#include "engine/scene/Node.h"

namespace vorla {
class Label;
}

namespace vorla::ddz {

class OpenHandView;

/// What only an opponent's side shows: the name plate, the card back with its count, a hand that
/// is shown openly, and the mark of automatic play.
class OpponentDisplay {
public:
  OpponentDisplay(Node& layout, VisiblePos position);

  void showPlate(std::string_view name, std::int64_t amount);
  void showAmount(std::int64_t amount);
  void hidePlate() { setPlateVisible(false); }

  /// The count runs up to a dealt hand in `duration`.
  void dealCards(Seconds duration);
  void showCardCount(int count);
  void removeCards();

  void showOpenHand(const Cards& cards);
  /// Only when the hand is being shown.
  void refreshOpenHand(const Cards& cards);
  void removeOpenHand();

  void showDelegated(bool delegated) { _delegateSprite->setVisible(delegated); }

private:
  void setPlateVisible(bool visible);

  Handle<Node> _layout;
  Handle<Node> _plate;
  Handle<Label> _name;
  Handle<Node> _coinIcon;
  Handle<Label> _amount;
  Handle<Node> _cardPlace;
  Handle<Label> _cardCount;
  Handle<Node> _openHandPlace;

  Handle<Node> _delegateSprite;
  Handle<Node> _cardBack;
  Handle<OpenHandView> _openHand;
};

}  // namespace vorla::ddz
