/*
 * Moves a Stack of items behind a clipping view. Jumps, tweens, drags and layout changes all end
 * in setOffset, which clamps the offset, places the line, culls items and notifies the subclass.
 * Touches arrive through onTouchWithin, turn into a drag once they travel far enough, and may end
 * in a glide.
 */
#include "engine/widget/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/action/Actions.h"

namespace vorla {
namespace {

/// A finger that moves less than this is still tapping.
constexpr float DRAG_THRESHOLD = 20;

/// Items this near the view are still drawn, for what they draw beyond their size.
constexpr float CULL_MARGIN = 80;

/// A finger that rested this long before it lifted throws nothing.
constexpr std::int64_t THROW_FRAMES = 5;
constexpr Seconds GLIDE_TIME = 0.6;
constexpr float GLIDE_REACH = 14;  ///< in frames at the finger's last speed
constexpr float SPEED_SMOOTHING = 0.5F;

}  // namespace

ScrollView::ScrollView(ScrollDirection direction) : _direction(direction) {
  setClipsChildren(true);
  const auto flow = isVertical() ? Stack::Flow::Column : Stack::Flow::Row;
  _line = add<Stack>(Stack::Arrangement{.flow = flow});
  // The line is pinned at its start, the top or the left, so it grows away from there. The y axis
  // points up.
  _line->setAnchor(isVertical() ? Vec2{0.5F, 1} : Vec2{0, 0.5F});
  _line->setCascades(true);
}

void ScrollView::setGap(float gap) {
  auto arrangement = _line->arrangement();
  arrangement.gap = {gap, gap};
  _line->setArrangement(arrangement);
}

void ScrollView::setPadding(float padding) {
  _padding = padding;
  setOffset(_offset);
}

void ScrollView::setCentersItems(bool centers) {
  _centersItems = centers;
  setOffset(_offset);
}

void ScrollView::removeAllItems() {
  _line->stopAllActions();
  _line->removeAllChildren();
}

void ScrollView::moveLastItemTo(int index) {
  const int last = itemCount() - 1;
  // This needs at least one item, which insertItem ensures by adding first. With four items, index
  // 9 becomes 3 and -1 becomes 0.
  _line->moveItem(static_cast<std::size_t>(last),
                  static_cast<std::size_t>(std::clamp(index, 0, last)));
  cullItems();
}

float ScrollView::maxOffset() const {
  return std::max(0.0F, lengthOf(_line->size()) + 2 * _padding - lengthOf(size()));
}

void ScrollView::jumpTo(float offset) {
  _line->stopAllActions();
  setOffset(offset);
}

void ScrollView::scrollTo(float offset, Seconds duration) {
  _line->stopAllActions();
  const float target = std::clamp(offset, 0.0F, maxOffset());
  if (target == _offset) return;
  const auto move = [this, from = _offset, target](float progress) {
    // Calling jumpTo here would stop the very tween that runs this step.
    setOffset(std::lerp(from, target, progress));
  };
  _line->runAction(act::tween(duration, move, Ease::out(3)));
}

float ScrollView::offsetCentering(const Node& item) const {
  const Vec2 center = Stack::placeOf(item).center();
  const float fromStart = isVertical() ? _line->size().height - center.y : center.x;
  // The result is not clamped. In a view of 400 with a lead of 20, an item centred 500 from the
  // line's start gives 20 + 500 - 200 = 320.
  return lead() + fromStart - lengthOf(size()) / 2;
}

void ScrollView::onChildrenChange() {
  // The handle is still empty while the constructor adds the line.
  if (_line) setOffset(_offset);
}

float ScrollView::lead() const {
  const float spare = lengthOf(size()) - lengthOf(_line->size());
  return _centersItems ? std::max(_padding, spare / 2) : _padding;
}

void ScrollView::setOffset(float offset) {
  _offset = std::clamp(offset, 0.0F, maxOffset());
  const Vec2 center = size().center();
  const float start = lead() - _offset;
  _line->setPosition(isVertical() ? Vec2{center.x, size().height - start} : Vec2{start, center.y});
  cullItems();
  onOffsetChange();
}

void ScrollView::cullItems() {
  for (const auto& item : items()) {
    // The difference below is the distance between the two centres. A view of 400 and an item of
    // 100 touch up to 250 apart, and the margin makes that 330.
    const float reach = (lengthOf(size()) + lengthOf(item->size())) / 2 + CULL_MARGIN;
    item->setCulled(std::abs(offsetCentering(*item) - _offset) > reach);
  }
}

void ScrollView::onTouchWithin(Widget& touched, TouchPhase phase, const Touch& touch) {
  if (phase == TouchPhase::Began) {
    _line->stopAllActions();
    _drag = Drag{.last = toLocal(touch.location), .frame = G_Clock->frame()};
  } else if (phase == TouchPhase::Moved) {
    followDrag(touched, toLocal(touch.location));
  } else {
    // Cancelled lands here too, and must: a drag that scrolled has cancelled the press, so its
    // real end arrives as Cancelled and still has to throw.
    releaseDrag();
  }
}

void ScrollView::followDrag(Widget& touched, Vec2 point) {
  if (!_drag || !isTouchEnabled()) return;
  const float travel = isVertical() ? point.y - _drag->last.y : _drag->last.x - point.x;
  // The last point stays where the touch began until this passes, so slow small moves add up.
  if (!_drag->scrolling && std::abs(travel) < DRAG_THRESHOLD) return;

  // Two moves within one frame would otherwise divide by zero.
  const auto frames = std::max<std::int64_t>(1, G_Clock->frame() - _drag->frame);
  const float speed = std::lerp(travel / static_cast<float>(frames), _drag->speed, SPEED_SMOOTHING);
  _drag = Drag{point, G_Clock->frame(), speed, true};
  jumpTo(_offset + travel);
  touched.cancelPress();
}

void ScrollView::releaseDrag() {
  const auto drag = std::exchange(_drag, std::nullopt);
  if (!drag || !drag->scrolling || G_Clock->frame() - drag->frame > THROW_FRAMES) return;
  // A speed of 10 units a frame glides 140 further, or less where the items end.
  scrollTo(_offset + drag->speed * GLIDE_REACH, GLIDE_TIME);
}

}  // namespace vorla
