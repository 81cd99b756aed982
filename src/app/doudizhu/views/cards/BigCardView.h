#pragma once

#include "app/share/cards/CardFace.h"

namespace vorla::ddz {

inline constexpr float HAND_CARD_SCALE = 1.5F;

/// One card of the player's own hand, centred on its position.
///
/// A lift or put-down that is asked for during a move waits for its end, so the card always comes
/// to rest as it was last told to.
class BigCardView : public Node {
public:
  explicit BigCardView(CardCode card, float scale = HAND_CARD_SCALE);

  CardCode card() const { return _card; }

  /// Unscaled, and as it shows.
  static constexpr Size getContentSize() { return CARD_SIZE; }
  Size shownSize() const { return {CARD_SIZE.width * _faceScale, CARD_SIZE.height * _faceScale}; }
  static constexpr float getTopDownOffset() { return CARD_SIZE.height / 10; }

  void liftupCard();
  void putdownCard();

  /// For a card that was placed one lift above its slot: it counts as lifted, and settles later.
  void putdownCardWithDelay();

  /// Ends every move, and takes the card, no longer lifted, to a new slot.
  void moveToSlot(Vec2 slot, Seconds duration = 0);

  bool isTop() const { return _top; }
  bool isLocked() const { return _locked; }

  void selected() { _iconSelect->setVisible(true); }
  void unselect() { _iconSelect->setVisible(false); }
  bool isSelected() const { return _iconSelect->isVisible(); }

  void landownerCornerMark() { _face->addCornerMark(); }
  bool hasCornerMark() const { return _face->hasCornerMark(); }

protected:
  void OnCreate() override;

private:
  void want(bool top);
  void followWish();
  void runLocked(ActionPtr move);

  CardCode _card;
  float _faceScale;
  Handle<CardFace> _face;
  Handle<Node> _iconSelect;
  bool _top = false;
  bool _wantedTop = false;
  bool _locked = false;
};

}  // namespace vorla::ddz
