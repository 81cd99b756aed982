/*
 * Keeps where the card should be apart from where it is. A request only stores the wish;
 * followWish starts a move if the card is free and not there yet, and the end of each move calls
 * it again. Only moveToSlot breaks into a running move.
 */
#include "app/doudizhu/views/cards/BigCardView.h"

#include "engine/action/Actions.h"
#include "engine/render/nodes/Sprite.h"

namespace vorla::ddz {
namespace {

constexpr Seconds MOVE_TIME = 0.1;
constexpr Seconds SETTLE_DELAY = 1.5;

/// The lift alone is hard to see from a sofa.
constexpr Color LIFTED_TINT = Color::hex(0xFFE9A6);

}  // namespace

BigCardView::BigCardView(CardCode card, float scale) : _card(card), _faceScale(scale) {}

void BigCardView::OnCreate() {
  _face = add<CardFace>(_card, _faceScale);
  _iconSelect = add<Sprite>("#card_selected.png");
  _iconSelect->setScale(_faceScale);
  unselect();
}

void BigCardView::liftupCard() {
  want(true);
}

void BigCardView::putdownCard() {
  want(false);
}

void BigCardView::putdownCardWithDelay() {
  if (_locked) return;
  _top = true;
  // The card counts as up but wishes to be down, so the unlock after the delay finds a difference
  // and lowers it.
  _wantedTop = false;
  _face->setColor(LIFTED_TINT);
  runLocked(act::delay(SETTLE_DELAY));
}

void BigCardView::moveToSlot(Vec2 slot, Seconds duration) {
  stopAllActions();
  // Stopping the actions also drops the pending unlock, so the lock must be cleared by hand or the
  // card would never move again.
  _top = _wantedTop = _locked = false;
  _face->setColor(WHITE);
  if (duration > 0) {
    runLocked(act::moveTo(duration, slot));
  } else {
    setPosition(slot);
  }
}

void BigCardView::want(bool top) {
  _wantedTop = top;
  followWish();
}

void BigCardView::followWish() {
  if (_locked || _wantedTop == _top) return;
  const bool up = _wantedTop;
  _face->setColor(up ? LIFTED_TINT : WHITE);
  // _top changes before runLocked's unlock looks at it; otherwise followWish would repeat the same
  // move.
  runLocked(act::sequence(act::moveBy(MOVE_TIME, {0, (up ? 1.0F : -1.0F) * getTopDownOffset()}),
                          act::call([this, up] { _top = up; })));
}

void BigCardView::runLocked(ActionPtr move) {
  _locked = true;
  auto unlock = act::call([this] {
    _locked = false;
    followWish();
  });
  runAction(act::sequence(std::move(move), std::move(unlock)));
}

}  // namespace vorla::ddz
