#pragma once

#include <functional>

#include "app/doudizhu/controllers/table/hand/HandSelection.h"
#include "app/doudizhu/controllers/table/hand/HandView.h"

namespace vorla::ddz {

class Table;

/// The player's own hand at the table: keeps its flags and its view in step, knows what has to be
/// beaten, and lets a finger choose cards.
class MyHand {
public:
  explicit MyHand(Table& table);

  HandView& view() const { return *_view; }
  const HandSelection& selection() const { return _selection; }

  /// Changes the selection, and shows the change.
  void select(const std::function<void(HandSelection&)>& change);
  void clearAbandonedDispatch() { select(&HandSelection::clearAbandonedDispatch); }
  void onAutoChooseLiftUpCard();

  /// The play of the opponent who played last, unless both have passed since.
  std::optional<RivalPlay> rivalPlay() const;
  bool isLordsFirstPlay() const;
  bool isFreeLead() const;

  void setTouchable(bool touchable) { _canTouch = touchable; }

  /// Takes every card away.
  void clear();

private:
  bool onTouchBegan(const Touch& touch);
  void onTouchMoved(const Touch& touch);
  void onTouchEnded();
  void setSelectCardByTouch(const Touch& touch, bool isBegin);

  Table& _table;
  HandSelection _selection;
  Handle<HandView> _view;
  bool _canTouch = false;
};

}  // namespace vorla::ddz
