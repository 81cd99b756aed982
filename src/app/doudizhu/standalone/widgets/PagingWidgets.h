#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/action/Ease.h"
#include "engine/core/Geometry.h"
#include "engine/core/encoding/Json.h"
#include "engine/core/events/Signal.h"
#include "engine/scene/Node.h"

namespace vorla::ddz {

/// The base of a strip's cells: a sized node that hears touches and taps.
class ScrollViewCell : public Node {
public:
  explicit ScrollViewCell(Size size = {}) { setSize(size); }

  virtual void onTouch(std::string_view /*phase*/, Vec2 /*point*/) {}
  virtual void onTap(Vec2 /*point*/) {}
};

/// A clipped strip of cells that scrolls one way, tells a tap from a drag, and scrolls to a cell.
/// What a drag ends in is for a subclass to say.
class ScrollView : public Node {
public:
  enum Direction { DIRECTION_VERTICAL = 1, DIRECTION_HORIZONTAL = 2 };

  static constexpr float dragThreshold = 40;
  static constexpr float bouncThreshold = 140;
  static constexpr Seconds defaultAnimateTime = 0.4;
  static constexpr Ease defaultAnimateEasing = Ease::backOut();

  /// The touch rectangle is in world coordinates; the clipping one, in the parent's.
  ScrollView(Rect touchRect, int direction, std::optional<Rect> clipRect = std::nullopt);

  void addCell(Owned<ScrollViewCell> cell);
  void insertCellAtIndex(Owned<ScrollViewCell> cell, int index);
  void removeCellAtIndex(int index);

  Handle<ScrollViewCell> getCurrentCell() const;
  int getCurrentIndex() const { return currentIndex; }
  void setCurrentIndex(int index) { scrollToCell(index, false); }
  void scrollToCell(int index, bool animated = false, Seconds time = defaultAnimateTime,
                    Ease easing = defaultAnimateEasing);

  Node& getView() const { return *view; }
  Rect getTouchRect() const { return touchRect; }
  void setTouchRect(Rect rect);
  Rect getClippingRect() const { return _clipRect; }
  void setClippingRect(Rect rect);
  bool isTouchEnabled() const { return _touchEnabled; }
  void setTouchEnabled(bool enabled);

  void setContentOffset(float offset, bool animated = false, Seconds time = defaultAnimateTime,
                        Ease easing = defaultAnimateEasing);
  void reorderAllCells();

  /// "began", "moved", "ended" or any other phase, which ends the touch where it is.
  bool onTouch(std::string_view phase, Vec2 point);

  float getOffsetX() const { return offsetX; }
  float getOffsetY() const { return offsetY; }

  /// The name and what goes with it: "addCell", "insertCellAtIndex", "removeCellAtIndex",
  /// "scrollToCell", "setTouchRect", "setClippingRect", "setTouchEnabled".
  Signal<std::string, Json> events;

protected:
  void OnCreate() override;

  virtual void onTouchEndedWithoutTap(Vec2 point);

  bool isHorizontal() const { return direction == DIRECTION_HORIZONTAL; }
  const std::vector<Handle<ScrollViewCell>>& cells() const { return _cells; }

private:
  struct Drag {
    bool isTap = true;
    float currentOffsetX = 0;
    float currentOffsetY = 0;
    Vec2 start;
  };

  bool onTouchBegan(Vec2 point);
  void onTouchMoved(Vec2 point);
  void onTouchEnded(Vec2 point);
  void placeClip();

  int direction;
  Rect touchRect;
  Rect _clipRect;
  float offsetX = 0;
  float offsetY = 0;
  std::vector<Handle<ScrollViewCell>> _cells;
  int currentIndex = 0;
  Handle<Node> view;
  std::optional<Drag> drag;
  bool _touchEnabled = true;
  Ticket _touches;
};

/// A strip that settles on the nearest page when a drag ends.
class PageControl : public ScrollView {
public:
  using ScrollView::ScrollView;

protected:
  void onTouchEndedWithoutTap(Vec2 point) override;
};

/// A row of page dots, one of them shown as selected.
class SlideIndicator : public Node {
public:
  SlideIndicator(int totalpages, int curpage, std::string normalImage, std::string selImage,
                 float span);

  void alignTo();

  /// A page from 1 to the number of dots; others are ignored.
  void selectPage(int page);

  int currentPage() const { return curpage; }
  const std::vector<Handle<Node>>& dotSprites() const { return dots; }

protected:
  void OnCreate() override;

private:
  void markSelected(int page, bool selected);

  int totalpages;
  int curpage;
  std::string normalImage;
  std::string selImage;
  float span;
  std::vector<Handle<Node>> dots;
};

}  // namespace vorla::ddz
