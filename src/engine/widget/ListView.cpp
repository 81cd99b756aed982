/*
 * Adds selection by index to a scroll view, by matching each touched widget against the items.
 */
#include "engine/widget/ListView.h"

#include <algorithm>

#include "engine/widget/WidgetEvents.h"

namespace vorla {

void ListView::scrollToItem(int index, Seconds duration) {
  if (const auto target = item(index)) scrollTo(offsetCentering(*target), duration);
}

void ListView::jumpToItem(int index) {
  if (const auto target = item(index)) jumpTo(offsetCentering(*target));
}

void ListView::onTouchWithin(Widget& touched, TouchPhase phase, const Touch& touch) {
  // The base goes first: on Began it stops the line's actions, which would otherwise end a scroll
  // that the Start handler begins.
  ScrollView::onTouchWithin(touched, phase, touch);
  if (phase == TouchPhase::Began) report(Selection::Start, touched);
  if (phase == TouchPhase::Ended) report(Selection::End, touched);
}

void ListView::report(Selection selection, const Widget& touched) {
  // Only the item itself matches, so a touch on a widget nested in it finds nothing.
  const auto found =
      std::ranges::find_if(items(), [&touched](const auto& item) { return item.is(touched); });
  if (found == items().end() || !isEnabled() || !isTouchEnabled()) return;
  if (const auto handler = _onSelection) {
    handler(selection, static_cast<int>(found - items().begin()));
    if (selection == Selection::End) G_Events->dispatch(CONTROL_TAPPED_EVENT);
  }
}

}  // namespace vorla
