/*
 * Integer arithmetic on half-open pixel rectangles: the right and bottom edges, x + width and y +
 * height, lie just outside. The functions keep no state, and cutOut and encloses build on
 * intersectionOf, whose empty result is the default rectangle.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace vorla {

/// Whole pixels, counted from the top-left corner.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  friend constexpr bool operator==(const PixelRect&, const PixelRect&) = default;
};

// These run for every shape in every part of every frame, so they are inline.

inline bool isEmpty(const PixelRect& rect) {
  return rect.width <= 0 || rect.height <= 0;
}

inline std::int64_t areaOf(const PixelRect& rect) {
  // Widening before the multiplication keeps 70000 by 70000 from overflowing an int, and the empty
  // test keeps two negative sides from giving a positive area.
  return isEmpty(rect) ? 0 : std::int64_t{rect.width} * rect.height;
}

inline PixelRect intersectionOf(const PixelRect& first, const PixelRect& second) {
  const int left = std::max(first.x, second.x);
  const int top = std::max(first.y, second.y);
  const int right = std::min(first.x + first.width, second.x + second.width);
  const int bottom = std::min(first.y + first.height, second.y + second.height);
  // Rectangles that merely touch give the default one, wherever they lie.
  if (right <= left || bottom <= top) return {};
  return {left, top, right - left, bottom - top};
}

inline PixelRect unionOf(const PixelRect& first, const PixelRect& second) {
  // An empty rectangle's position must not count, or a default one would stretch the union to the
  // origin.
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
  // An empty `inner` passes only if it equals the default rectangle.
  return intersectionOf(outer, inner) == inner;
}

/// Adds the parts of `rect` outside `hole`: up to four, the bands above and below it and the two
/// beside it.
inline void cutOut(const PixelRect& rect, const PixelRect& hole, std::vector<PixelRect>& pieces) {
  const PixelRect cut = intersectionOf(rect, hole);
  if (isEmpty(cut)) {
    // `rect` goes in unchanged here, even if empty.
    pieces.push_back(rect);
    return;
  }
  const int right = rect.x + rect.width;
  const int bottom = rect.y + rect.height;
  const int cutRight = cut.x + cut.width;
  const int cutBottom = cut.y + cut.height;
  // The bands take the full width and the sides only the cut's height, so no pieces overlap: 10 by
  // 10 at the origin less {2, 3, 4, 5} leaves 30 + 20 + 10 + 20 = 80 pixels.
  const PixelRect around[] = {{rect.x, rect.y, rect.width, cut.y - rect.y},
                              {rect.x, cutBottom, rect.width, bottom - cutBottom},
                              {rect.x, cut.y, cut.x - rect.x, cut.height},
                              {cutRight, cut.y, right - cutRight, cut.height}};
  for (const PixelRect& piece : around) {
    // A hole flush with an edge leaves an empty piece there.
    if (!isEmpty(piece)) pieces.push_back(piece);
  }
}

}  // namespace vorla
