#include "engine/render/damage/Region.h"

#include <algorithm>
#include <limits>

namespace vorla {
namespace {

/// Beyond so many, the two that waste least are joined, whatever that wastes.
constexpr std::size_t MOST_RECTS = 64;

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

/// A rectangle joins the one with which that wastes least, where one pass over both is cheaper
/// than two, as when they lie close or overlap much; the joined one may then reach a third.
/// Joining the first that would do, rather than the best, grew a stream of flying chips, each
/// overlapping the one before, into a long rectangle along it. Rectangles that only cross at their
/// corners, as those of things that move in a line, stay apart and are drawn each by itself.
///
/// A change is added for each shape that moved, some hundred a frame, to up to 64 rectangles, so
/// each is weighed against the others with one union: the rectangle that it leaves as it is holds
/// it already.
void Region::merge(PixelRect rect) {
  for (;;) {
    auto chosen = _rects.end();
    std::int64_t least = PIXELS_PER_PASS;
    const std::int64_t own = areaOf(rect);
    for (auto other = _rects.begin(); other != _rects.end(); ++other) {
      const PixelRect joined = unionOf(*other, rect);
      if (joined == *other) return;
      if (const std::int64_t cost = areaOf(joined) - areaOf(*other) - own; cost <= least) {
        least = cost;
        chosen = other;
      }
    }
    if (chosen == _rects.end()) break;
    rect = unionOf(rect, *chosen);
    _area -= areaOf(*chosen);
    _rects.erase(chosen);
  }
  _rects.push_back(rect);
  _area += areaOf(rect);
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
  _area -= areaOf(_rects[first]) + areaOf(_rects[second]);
  _rects.erase(_rects.begin() + static_cast<std::ptrdiff_t>(second));
  _rects.erase(_rects.begin() + static_cast<std::ptrdiff_t>(first));
  merge(joined);
}

}  // namespace vorla
