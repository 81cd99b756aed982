#include "engine/render/damage/Region.h"

#include <algorithm>
#include <limits>

namespace vorla {
namespace {

constexpr std::int64_t PIXELS_PER_PASS = Region::PIXELS_PER_PASS;
constexpr std::size_t MOST_RECTS = 32;

/// Beyond this share of the window, the whole of it is drawn in one pass.
constexpr std::int64_t WHOLE_PERCENT = 70;

/// What drawing both as one costs more than drawing each by itself, their overlap twice, without
/// the pass that one of them takes.
std::int64_t costOfJoining(const PixelRect& first, const PixelRect& second) {
  return areaOf(unionOf(first, second)) - areaOf(first) - areaOf(second);
}

}  // namespace

Region::Region(PixelRect window) : _window(window) {}

void Region::add(const PixelRect& rect) {
  const PixelRect inside = intersectionOf(rect, _window);
  if (isEmpty(inside) || isWhole()) return;
  merge(inside);
  if (_rects.size() > MOST_RECTS) mergeClosestPair();
  if (area() * 100 > areaOf(_window) * WHOLE_PERCENT) addWhole();
}

/// A rectangle that lies so near another, or overlaps so much of it, that one pass is cheaper,
/// joins it; the joined one may then reach a third. Rectangles that only cross at their corners,
/// as those of things that move in a line, stay apart and are drawn each by itself.
void Region::merge(PixelRect rect) {
  for (bool joined = true; joined;) {
    joined = false;
    for (auto other = _rects.begin(); other != _rects.end(); ++other) {
      if (encloses(*other, rect)) return;
      if (costOfJoining(*other, rect) <= PIXELS_PER_PASS) {
        rect = unionOf(rect, *other);
        _rects.erase(other);
        joined = true;
        break;
      }
    }
  }
  _rects.push_back(rect);
}

void Region::mergeClosestPair() {
  std::int64_t least = std::numeric_limits<std::int64_t>::max();
  std::size_t first = 0;
  std::size_t second = 1;
  for (std::size_t one = 0; one < _rects.size(); ++one) {
    for (std::size_t other = one + 1; other < _rects.size(); ++other) {
      if (const auto waste = costOfJoining(_rects[one], _rects[other]); waste < least) {
        least = waste;
        first = one;
        second = other;
      }
    }
  }
  const PixelRect joined = unionOf(_rects[first], _rects[second]);
  _rects.erase(_rects.begin() + static_cast<std::ptrdiff_t>(second));
  _rects.erase(_rects.begin() + static_cast<std::ptrdiff_t>(first));
  merge(joined);
}

std::int64_t Region::area() const {
  std::int64_t total = 0;
  for (const PixelRect& rect : _rects) {
    total += areaOf(rect);
  }
  return total;
}

}  // namespace vorla
