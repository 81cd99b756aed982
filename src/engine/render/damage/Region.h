#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/device/ShelfPacker.h"

namespace vorla {

// These run for every shape in every part of every frame, so they are inline.

inline bool isEmpty(const PixelRect& rect) {
  return rect.width <= 0 || rect.height <= 0;
}

inline std::int64_t areaOf(const PixelRect& rect) {
  return isEmpty(rect) ? 0 : std::int64_t{rect.width} * rect.height;
}

inline PixelRect intersectionOf(const PixelRect& first, const PixelRect& second) {
  const int left = std::max(first.x, second.x);
  const int top = std::max(first.y, second.y);
  const int right = std::min(first.x + first.width, second.x + second.width);
  const int bottom = std::min(first.y + first.height, second.y + second.height);
  if (right <= left || bottom <= top) return {};
  return {left, top, right - left, bottom - top};
}

inline PixelRect unionOf(const PixelRect& first, const PixelRect& second) {
  if (isEmpty(first)) return second;
  if (isEmpty(second)) return first;
  const int left = std::min(first.x, second.x);
  const int top = std::min(first.y, second.y);
  const int right = std::max(first.x + first.width, second.x + second.width);
  const int bottom = std::max(first.y + first.height, second.y + second.height);
  return {left, top, right - left, bottom - top};
}

inline bool overlap(const PixelRect& first, const PixelRect& second) {
  return std::max(first.x, second.x) < std::min(first.x + first.width, second.x + second.width) &&
         std::max(first.y, second.y) < std::min(first.y + first.height, second.y + second.height);
}

inline bool encloses(const PixelRect& outer, const PixelRect& inner) {
  return intersectionOf(outer, inner) == inner;
}

/// Adds the parts of `rect` outside `hole`: up to four, the bands above and below it and the two
/// beside it.
inline void cutOut(const PixelRect& rect, const PixelRect& hole, std::vector<PixelRect>& pieces) {
  const PixelRect cut = intersectionOf(rect, hole);
  if (isEmpty(cut)) {
    pieces.push_back(rect);
    return;
  }
  const int right = rect.x + rect.width;
  const int bottom = rect.y + rect.height;
  const int cutRight = cut.x + cut.width;
  const int cutBottom = cut.y + cut.height;
  const PixelRect around[] = {{rect.x, rect.y, rect.width, cut.y - rect.y},
                              {rect.x, cutBottom, rect.width, bottom - cutBottom},
                              {rect.x, cut.y, cut.x - rect.x, cut.height},
                              {cutRight, cut.y, right - cutRight, cut.height}};
  for (const PixelRect& piece : around) {
    if (!isEmpty(piece)) pieces.push_back(piece);
  }
}

/// The parts of the window that are drawn anew: a few rectangles, merged where one that holds two
/// costs little more than both. They may overlap, and each is drawn whole. Beyond most of the
/// window, it is the whole window.
class Region {
public:
  /// Each rectangle is one more pass over the shapes that it touches, which costs about as much
  /// as filling this many pixels more.
  static constexpr std::int64_t PIXELS_PER_PASS = 48 * 48;

  explicit Region(PixelRect window = {});

  void add(const PixelRect& rect);
  void addWhole() { _rects = {_window}; }
  void clear() { _rects.clear(); }

  bool empty() const { return _rects.empty(); }
  bool isWhole() const { return _rects.size() == 1 && _rects.front() == _window; }
  const std::vector<PixelRect>& rects() const { return _rects; }
  std::int64_t area() const;
  const PixelRect& window() const { return _window; }

private:
  void merge(PixelRect rect);
  void mergeClosestPair();

  PixelRect _window;
  std::vector<PixelRect> _rects;
};

}  // namespace vorla
