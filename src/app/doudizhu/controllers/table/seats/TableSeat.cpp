/*
 * Shows what any seat can have on the table: portrait, ready mark, clock, mark, last play and
 * landlord icon. Most of these are created on demand and set down by put() where the layout has a
 * placeholder for this side. Showing a clock, mark, play or icon first removes the former one, so
 * calls can be repeated freely. What only opponents have is passed on to `opponent`.
 */
#include "app/doudizhu/controllers/table/seats/TableSeat.h"

#include "app/doudizhu/configs/AppConfig.h"
#include "app/doudizhu/controllers/table/seats/SideNodes.h"
#include "app/doudizhu/views/CountdownTimer.h"
#include "engine/render/nodes/Sprite.h"

namespace vorla::ddz {

TableSeat::TableSeat(Node& layout, VisiblePos position)
    : _layout(layout), _position(position), _nodes(SIDE_NODES[position]) {
  // `opponent` is filled exactly when the seat is not the player's own, and other code tests it to
  // tell the two apart.
  if (!isMe()) opponent.emplace(layout, position);
}

template <class T>
Handle<T> TableSeat::put(Owned<T> node, std::string_view place, std::optional<int> zOrder) {
  const auto placeholder = _layout->find(place);
  node->setPosition(placeholder->position());
  // The node joins the same layout as the placeholder and, unless a z-order is given, takes over
  // the placeholder's.
  return _layout->addChild(std::move(node), zOrder.value_or(placeholder->zOrder()));
}

Portrait TableSeat::portrait() const {
  return {player.picture, player.picture2, player.masking};
}

void TableSeat::showPlayer() {
  // A view that is already there is kept, so a second call changes nothing.
  if (!_view) _view = put(create<PlayerView>(portrait(), isMe()), _nodes.portrait);
}

void TableSeat::vacate() {
  // The player's own seat is never vacated.
  if (!opponent) return;
  removeIfPresent(_view);
  opponent->hidePlate();
  opponent->showDelegated(false);
}

void TableSeat::showReady(bool ready) {
  _layout->find(_nodes.readyMark)->setVisible(ready);
}

Vec2 TableSeat::timerPlace() const {
  return _layout->find(_nodes.timer)->position();
}

void TableSeat::startClock(int seconds) {
  stopClock();
  _clock = put(create<CountdownTimer>(seconds), _nodes.timer, AppConfig::PokerScrambleZOrder);
}

void TableSeat::showMark(std::string_view picture) {
  removeMark();
  _mark = put(create<Sprite>(picture), _nodes.timer, AppConfig::PokerScrambleZOrder);
}

void TableSeat::showLastPlay() {
  removeLastPlay();
  // Reads the play from the model, so its cards and type must be stored there before this call.
  const auto view =
      put(create<CurrentCardView>(player.currentCards, player.currentCardType, player.landlord),
          _nodes.playedCards, AppConfig::LoadingViewZOrder);
  // Aligns the play to the placeholder's position in the way set for this side, whatever the
  // number of cards.
  view->centerTo(view->position(), _nodes.playAlign);
  _lastPlay = view;
}

void TableSeat::showLandlordIcon() {
  removeLandlordIcon();
  _landlordIcon = put(create<Sprite>("#landowner_icon.png"), _nodes.landlordIcon);
}

// Ends what belongs to one hand; the portrait and the name plate stay for the next. The player's
// own cards are not removed here but by MyHand::clear().
void TableSeat::clearHand() {
  stopClock();
  removeMark();
  removeLastPlay();
  removeLandlordIcon();
  if (!opponent) return;
  opponent->removeCards();
  opponent->removeOpenHand();
}

}  // namespace vorla::ddz
