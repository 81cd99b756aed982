/*
 * Drives the parts of the layout that belong to one opponent. The fixed nodes are looked up once
 * and then shown, hidden or given new text, while the card back and the open hand are created when
 * needed and removed again. The count label is shared by the running deal and by later updates, so
 * each new count first stops the animation on it.
 */
#include "app/doudizhu/controllers/table/seats/OpponentDisplay.h"

#include "app/doudizhu/configs/AppConfig.h"
#include "app/doudizhu/controllers/table/seats/SideNodes.h"
#include "app/doudizhu/views/cards/OpenHandView.h"
#include "app/doudizhu/views/cards/OpponentCardView.h"
#include "app/lobby/common/view/VorlaCSB.h"
#include "engine/action/Actions.h"
#include "engine/render/text/Label.h"

namespace vorla::ddz {
namespace {

constexpr Vec2 DELEGATE_MARK_OFFSET{0, -18};

}  // namespace

// `position` must be an opponent's side, since the player's own entry in SIDE_NODES names no nodes
// for these parts.
OpponentDisplay::OpponentDisplay(Node& layout, VisiblePos position)
    : _layout(layout),
      _plate(layout.find(SIDE_NODES[position].plate)),
      _name(layout.find<Label>(SIDE_NODES[position].name)),
      _coinIcon(layout.find(SIDE_NODES[position].coinIcon)),
      _amount(layout.find<Label>(SIDE_NODES[position].amount)),
      _cardPlace(layout.find(SIDE_NODES[position].cardBack)),
      _cardCount(layout.find<Label>(SIDE_NODES[position].cardCount)),
      _openHandPlace(layout.find(SIDE_NODES[position].openHand)) {
  const auto place = layout.find(SIDE_NODES[position].delegateMark);
  // The mark is created once and loops from then on; showDelegated() only switches its visibility.
  // The layout's node lends its place and z-order: a node at y 200 puts the mark at 182.
  _delegateSprite = layout.addChild(
      CreateCSBNodeWithAnimation("csb_ddz_delegate.csb", Playback::Loop), place->zOrder());
  _delegateSprite->setPosition(place->position() + DELEGATE_MARK_OFFSET);
  showDelegated(false);
}

void OpponentDisplay::showPlate(std::string_view name, std::int64_t amount) {
  _name->setText(name);
  showAmount(amount);
  setPlateVisible(true);
}

void OpponentDisplay::showAmount(std::int64_t amount) {
  _amount->setText(std::to_string(amount));
}

void OpponentDisplay::dealCards(Seconds duration) {
  // Drops the card back of an earlier deal and stops its count before a new one is added.
  removeCards();
  _cardBack = _layout->addChild(create<OpponentCardView>(), AppConfig::PokerCardStartZOrder + 1);
  _cardBack->setPosition(_cardPlace->position());
  if (duration <= 0) return showCardCount(DEALT_HAND_SIZE);
  // Has to come before runAction(), because showCardCount() stops all actions on the label and
  // would end the new count too.
  showCardCount(1);
  _cardCount->runAction(act::tween(duration, [label = _cardCount](float progress) {
    // Runs from 1 to the full hand, rounding down. For a hand of 17, half way gives 1 + 8 = 9.
    label->setText(std::to_string(1 + static_cast<int>(progress * (DEALT_HAND_SIZE - 1))));
  }));
}

void OpponentDisplay::showCardCount(int count) {
  // Zero takes away the card back as well as the number.
  if (count == 0) return removeCards();
  // Without this, a count still running from the deal would write over the new number.
  _cardCount->stopAllActions();
  _cardCount->setText(std::to_string(count));
  _cardCount->setVisible(true);
}

void OpponentDisplay::removeCards() {
  removeIfPresent(_cardBack);
  _cardCount->stopAllActions();
  _cardCount->setVisible(false);
}

void OpponentDisplay::showOpenHand(const Cards& cards) {
  // Keeps it to one open hand at a time when called repeatedly.
  removeOpenHand();
  _openHand = _layout->addChild(create<OpenHandView>(cards), AppConfig::PokerScrambleZOrder);
  _openHand->dockTo(_openHandPlace->position());
}

void OpponentDisplay::refreshOpenHand(const Cards& cards) {
  if (_openHand) _openHand->refreshCards(cards);
}

void OpponentDisplay::removeOpenHand() {
  removeIfPresent(_openHand);
}

void OpponentDisplay::setPlateVisible(bool visible) {
  // These are separate nodes of the layout, so they have to be switched together; the cards and
  // the delegate mark are not touched.
  for (const auto& node : std::initializer_list<Handle<Node>>{_plate, _name, _coinIcon, _amount}) {
    node->setVisible(visible);
  }
}

}  // namespace vorla::ddz
