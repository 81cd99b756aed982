#pragma once

#include <optional>
#include <string_view>

#include "app/doudizhu/controllers/table/seats/OpponentDisplay.h"
#include "app/doudizhu/models/PlayerModel.h"
#include "app/doudizhu/views/PlayerView.h"

namespace vorla::ddz {

struct SideNodes;

/// One of the table's three sides: whoever sits there, and what is shown for them.
class TableSeat {
public:
  TableSeat(Node& layout, VisiblePos position);

  VisiblePos position() const { return _position; }
  bool isMe() const { return _position == VisiblePos::Me; }

  Portrait portrait() const;
  /// Empty while the side shows nobody.
  Handle<PlayerView> view() const { return _view; }
  void showPlayer();
  /// An opponent's portrait and name plate go.
  void vacate();

  void showReady(bool ready);

  /// Where the seat's clock, its answers and the player's boards go.
  Vec2 timerPlace() const;
  void startClock(int seconds);
  void stopClock() { removeIfPresent(_clock); }

  /// The seat's answer to its turn, such as a call or a pass, in place of the one before.
  void showMark(std::string_view picture);
  void removeMark() { removeIfPresent(_mark); }

  void showLastPlay();
  void removeLastPlay() { removeIfPresent(_lastPlay); }

  void showLandlordIcon();
  void removeLandlordIcon() { removeIfPresent(_landlordIcon); }

  /// Takes away everything that belongs to one hand.
  void clearHand();

  /// It outlasts the players: a new seating assigns it, and its listeners stay.
  PlayerModel player;
  /// Empty on the player's own side.
  std::optional<OpponentDisplay> opponent;

private:
  /// Puts the node at the named place; without an order, at the place's own.
  template <class T>
  Handle<T> put(Owned<T> node, std::string_view place, std::optional<int> zOrder = {});

  Handle<Node> _layout;
  VisiblePos _position;
  const SideNodes& _nodes;

  Handle<PlayerView> _view;
  Handle<Node> _clock;
  Handle<Node> _mark;
  Handle<Node> _lastPlay;
  Handle<Node> _landlordIcon;
};

}  // namespace vorla::ddz
