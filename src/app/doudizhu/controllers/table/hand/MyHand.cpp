/*
 * Joins the hand's flags, its view and the finger. Changes to the selection go through select(),
 * which lets the view follow at once. A touch frames cards when it begins, frames them anew as it
 * sweeps, and toggles the framed ones when it ends; if a card went up, the combination is then
 * completed to suit what lies on the table.
 */
#include "app/doudizhu/controllers/table/hand/MyHand.h"

#include <algorithm>

#include "app/doudizhu/configs/AppConfig.h"
#include "app/doudizhu/controllers/table/Table.h"
#include "app/lobby/common/Settings.h"

namespace vorla::ddz {
namespace {

/// A finger that has moved no further is still tapping.
constexpr float DRAG_THRESHOLD = 15;

}  // namespace

MyHand::MyHand(Table& table)
    : _table(table),
      _selection(table.me().player.cards),
      _view(table.layout->addChild(
          create<HandView>(table.placeOf("bottomcard_left"), table.placeOf("bottomcard_right")),
          AppConfig::PokerCardStartZOrder)) {
  table.layout->onTouch({.began = [this](const Touch& touch) { return onTouchBegan(touch); },
                         .moved = [this](const Touch& touch) { onTouchMoved(touch); },
                         .ended = [this](const Touch&) { onTouchEnded(); }});
}

void MyHand::select(const std::function<void(HandSelection&)>& change) {
  change(_selection);
  _view->follow(_table.me().player.cards);
}

void MyHand::onAutoChooseLiftUpCard() {
  if (_table.me().player.isdelegated) return;
  std::optional<RivalPlay> rival;
  // When the player is not leading but no opponent's play is found, an empty play stands in, so
  // the choice is still made as an answer and not as a lead.
  if (!isLordsFirstPlay() && !isFreeLead()) rival = rivalPlay().value_or(RivalPlay());
  select([&](HandSelection& cards) { cards.onAutoChooseLiftUpCard(rival); });
}

std::optional<RivalPlay> MyHand::rivalPlay() const {
  for (const VisiblePos position : {VisiblePos::Left, VisiblePos::Right}) {
    const PlayerModel& rival = _table.at(position).player;
    if (rival.getState() == PlayerState::cardsended) {
      return RivalPlay{rival.currentCards, rival.currentCardType};
    }
  }
  return std::nullopt;
}

bool MyHand::isLordsFirstPlay() const {
  const PlayerModel& me = _table.me().player;
  // The count drops in TurnFlow::takeOutOfHand(), so this stops being true with the landlord's
  // first play.
  return me.landlord && me.cardscount == LORD_HAND_SIZE;
}

bool MyHand::isFreeLead() const {
  return std::ranges::all_of(OPPONENT_POSITIONS, [this](VisiblePos position) {
    return _table.at(position).player.getState() == PlayerState::notsend;
  });
}

void MyHand::clear() {
  // Stops touches from framing or toggling cards whose views are gone. The flags in the model are
  // not changed.
  _canTouch = false;
  _view->clear();
}

bool MyHand::onTouchBegan(const Touch& touch) {
  if (_canTouch) setSelectCardByTouch(touch, /*isBegin=*/true);
  return _canTouch;
}

void MyHand::onTouchMoved(const Touch& touch) {
  // Measured from where the touch began: 100 to 115 is still a tap, 116 is a sweep. Touchability
  // is checked again because it can change during a touch.
  if (_canTouch && std::abs(touch.location.x - touch.start.x) > DRAG_THRESHOLD) {
    setSelectCardByTouch(touch, /*isBegin=*/false);
  }
}

void MyHand::onTouchEnded() {
  if (!_canTouch) return;
  bool lifted = false;
  select([&](HandSelection& cards) {
    for (std::size_t index = 0; index < _table.me().player.cards.size(); ++index) {
      // A locked card keeps its state, though off the TV it loses its mark below like the others.
      if (!_view->isLocked(index) && cards.toggleIfSelected(index)) lifted = true;
    }
    // The frame is the remote's cursor; a finger's marks go with the finger.
    if (!G_Settings->IsTv()) cards.selectOnly({});
  });
  // Putting cards down does not complete anything, or the cards just put down could be lifted
  // again.
  if (lifted) onAutoChooseLiftUpCard();
}

void MyHand::setSelectCardByTouch(const Touch& touch, bool isBegin) {
  const auto touched =
      _view->cardsUnder({_view->toLocal(touch.start).x, _view->toLocal(touch.location), isBegin});
  select([&](HandSelection& cards) { cards.selectOnly(touched); });
}

}  // namespace vorla::ddz
