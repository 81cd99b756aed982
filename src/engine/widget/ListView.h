#pragma once

#include <functional>

#include "engine/widget/ScrollView.h"

namespace vorla {

/// A scroll view whose items can be tapped. An item that is a `Widget` is selected by a touch on
/// itself; a touch on a button inside it is the button's alone.
class ListView : public ScrollView {
public:
  enum class Selection {
    Start,  ///< a touch went down on the item
    End,    ///< it was released there, without having scrolled the list
  };

  using ScrollView::ScrollView;

  void onSelection(std::function<void(Selection, int index)> handler) {
    _onSelection = std::move(handler);
  }

  /// Brings the item's centre to the list's, as far as the items allow; nothing without that item.
  void scrollToItem(int index, Seconds duration);
  void jumpToItem(int index);

protected:
  void onTouchWithin(Widget& touched, TouchPhase phase, const Touch& touch) override;

private:
  void report(Selection selection, const Widget& touched);

  std::function<void(Selection, int)> _onSelection;
};

}  // namespace vorla
