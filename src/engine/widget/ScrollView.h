#pragma once

#include <cstdint>
#include <optional>

#include "engine/widget/Stack.h"
#include "engine/widget/Widget.h"

namespace vorla {

enum class ScrollDirection { Vertical, Horizontal };

/// A window on a line of items, which a drag or the code moves. The items keep themselves lined up
/// when one is added, removed or resized, and those out of view are not drawn.
class ScrollView : public Widget {
public:
  explicit ScrollView(ScrollDirection direction = ScrollDirection::Vertical);

  ScrollDirection direction() const { return _direction; }
  float gap() const { return _line->arrangement().gap.x; }
  void setGap(float gap);

  /// Free space before the first item and after the last.
  float padding() const { return _padding; }
  void setPadding(float padding);

  /// Items that do not fill the view stand in its middle rather than at its start.
  void setCentersItems(bool centers);

  template <class T>
  Handle<T> addItem(Owned<T> item) {
    return _line->addChild(std::move(item));
  }

  template <class T>
  Handle<T> insertItem(int index, Owned<T> item) {
    auto handle = addItem(std::move(item));
    moveLastItemTo(index);
    return handle;
  }

  void removeAllItems();
  const std::vector<Handle<Node>>& items() const { return _line->items(); }
  int itemCount() const { return static_cast<int>(items().size()); }

  /// Empty when there is no such item.
  template <class T = Node>
  Handle<T> item(int index) const {
    if (index < 0 || index >= itemCount()) return {};
    return items()[static_cast<std::size_t>(index)].template as<T>();
  }

  /// How far the items have moved from their start, which is the top or the left.
  float offset() const { return _offset; }
  float maxOffset() const;

  /// These stop as soon as the items allow, and end any scroll that is under way.
  void jumpTo(float offset);
  void jumpToPercent(float percent) { jumpTo(maxOffset() * percent / 100); }
  void scrollTo(float offset, Seconds duration);

protected:
  /// The offset that puts the item's centre on the view's.
  float offsetCentering(const Node& item) const;

  void onResize() override { setOffset(_offset); }
  void onChildrenChange() override;

  /// After every move of the items, and after they were lined up again.
  virtual void onOffsetChange() {}
  void onTouchWithin(Widget& touched, TouchPhase phase, const Touch& touch) override;

private:
  struct Drag {
    Vec2 last;  ///< in the view's space
    std::int64_t frame = 0;
    float speed = 0;  ///< units a frame
    bool scrolling = false;
  };

  bool isVertical() const { return _direction == ScrollDirection::Vertical; }
  float lengthOf(Size size) const { return isVertical() ? size.height : size.width; }

  /// The free space before the first item.
  float lead() const;
  void moveLastItemTo(int index);
  void setOffset(float offset);
  void cullItems();
  void followDrag(Widget& touched, Vec2 point);
  void releaseDrag();

  ScrollDirection _direction;
  Handle<Stack> _line;
  float _padding = 0;
  float _offset = 0;
  bool _centersItems = false;
  std::optional<Drag> _drag;
};

}  // namespace vorla
