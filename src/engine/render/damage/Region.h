#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/damage/PixelRect.h"

namespace vorla {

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
  void addWhole() {
    _rects = {_window};
    _area = areaOf(_window);
  }
  void clear() {
    _rects.clear();
    _area = 0;
  }

  bool empty() const { return _rects.empty(); }
  bool isWhole() const { return _rects.size() == 1 && _rects.front() == _window; }
  const std::vector<PixelRect>& rects() const { return _rects; }
  std::int64_t area() const { return _area; }
  const PixelRect& window() const { return _window; }

private:
  void merge(PixelRect rect);
  void mergeClosestPair();

  PixelRect _window;
  std::vector<PixelRect> _rects;
  std::int64_t _area = 0;  ///< of its rectangles, overlaps counted twice
};

}  // namespace vorla
