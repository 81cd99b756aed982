/*
 * Holds a card as two sibling nodes, a back and a face. The plain setters move both, while an
 * action runs on the showing side alone and the other catches up when the action ends or the card
 * is turned up. After remove() the methods do nothing, and the action callbacks check for that
 * too, since the card may go while an action is under way.
 */
#include "app/niuniu/views/NiuNiuCard.h"

#include "app/share/cards/CardFace.h"
#include "engine/action/Actions.h"

namespace vorla::nn {

using namespace act;
namespace {

/// The shared face of the card games; a code that is no card shows the blank.
Owned<Node> CreateCardValue(const std::string& code) {
  if (const auto card = CardCode::parse(code)) return create<CardFace>(*card, 1.F);
  return create<Sprite>(CARD_BLANK);
}

}  // namespace

NiuNiuCard::NiuNiuCard(Node& parent, std::string code, Vec2 place, int depth)
    : _code(std::move(code)) {
  _back = parent.addChild(create<Sprite>(CARD_BACK), depth);
  _face = parent.addChild(CreateCardValue(_code), depth);
  for (Node* side : {static_cast<Node*>(&*_back), &*_face}) {
    side->setScale(SCALE);
    side->setPosition(place);
  }
  _face->setVisible(false);
}

void NiuNiuCard::remove() {
  if (_back) _back->removeFromParent();
  if (_face) _face->removeFromParent();
  // Empty handles are what removed() tests, so the destructor may run this again after an explicit
  // call.
  _back = {};
  _face = {};
}

Vec2 NiuNiuCard::getPosition() const {
  return _back ? _back->position() : Vec2{-100, -100};
}

void NiuNiuCard::setPosition(Vec2 place) {
  if (removed()) return;
  _back->setPosition(place);
  _face->setPosition(place);
}

void NiuNiuCard::setRotation(float degrees) {
  if (removed()) return;
  _back->setRotation(degrees);
  _face->setRotation(degrees);
}

void NiuNiuCard::setZOrder(int depth) {
  if (removed()) return;
  _back->setZOrder(depth);
  _face->setZOrder(depth);
}

void NiuNiuCard::stopAllActions() {
  if (removed()) return;
  _back->stopAllActions();
  _face->stopAllActions();
}

void NiuNiuCard::showCardValue() {
  if (removed() || _opened) return;
  _back->stopAllActions();
  // An action may have moved the back alone, so the face takes over its place and depth. The
  // rotation is not taken over: the face lies straight however the back was turned.
  _face->setPosition(_back->position());
  _face->setZOrder(_back->zOrder());
  _face->setRotation(0);
  _face->setScale(SCALE);
  _back->setVisible(false);
  _face->setVisible(true);
  _opened = true;
}

void NiuNiuCard::setAction(ActionPtr action, bool faceUpAtEnd, std::optional<Vec2> place) {
  if (removed()) return;
  _actionOver = false;
  Node& side = showing();
  side.setVisible(true);
  side.runAction(sequence(std::move(action), call([this, faceUpAtEnd, place] {
                            if (removed()) return;
                            // This moves both sides, so the hidden one joins the side that the
                            // action moved.
                            if (place) setPosition(*place);
                            _actionOver = true;
                            if (faceUpAtEnd) showCardValue();
                          })));
}

void NiuNiuCard::flipCards() {
  if (removed() || _opened) return;
  // The turn takes 0.3 seconds: 0.2 to narrow the back to no width and 0.1 to widen the face.
  // showCardValue() gives the face its full scale, so the zero width has to be set after it.
  _back->runAction(sequence(scaleTo(0.2, Vec2{0, SCALE}), call([this] {
                              if (removed()) return;
                              showCardValue();
                              _face->setScale(Vec2{0, SCALE});
                              _face->runAction(scaleTo(0.1, SCALE));
                            })));
}

}  // namespace vorla::nn
