#pragma once

#include "engine/scene/Node.h"

namespace vorla::ddz {

/// One row of the quick-talk list: the phrase, and while selected its background and a confirm
/// button that names the row on the hub.
class TalkTableViewCell : public Node {
public:
  static constexpr int SELECTED_BACKGROUND = 123;
  static constexpr int PHRASE = 124;
  static constexpr int CONFIRM = 125;

  /// From 0.
  void init(int index);
  void refreshUI(int index);
  void select();
  void unselect();

  int index() const { return _index; }

private:
  int _index = 0;
};

}  // namespace vorla::ddz
