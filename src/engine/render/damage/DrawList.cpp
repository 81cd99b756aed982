#include "engine/render/damage/DrawList.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <utility>

namespace vorla {
namespace {

constexpr std::int64_t LEAST_UNBLENDED_PIXELS = 256 * 256;

constexpr float HALF = 0.5F;

std::uint64_t mixed(std::uint64_t hash, std::uint64_t value) {
  constexpr std::uint64_t MULTIPLIER = 0x9E3779B97F4A7C15ULL;
  constexpr int SHIFT = 29;
  hash ^= value + MULTIPLIER + (hash << 6U) + (hash >> 2U);
  return hash ^ (hash >> SHIFT);
}

/// Taken eight bytes at a time, as every shape of every frame is hashed.
std::uint64_t hashOf(std::span<const Vertex> vertices, std::uint64_t seed) {
  static_assert(sizeof(Vertex) % sizeof(std::uint32_t) == 0);
  const auto bytes = std::as_bytes(vertices);
  std::uint64_t hash = seed;
  std::size_t at = 0;
  for (; at + sizeof(std::uint64_t) <= bytes.size(); at += sizeof(std::uint64_t)) {
    std::uint64_t word = 0;
    std::memcpy(&word, &bytes[at], sizeof word);
    hash = mixed(hash, word);
  }
  if (at < bytes.size()) {
    std::uint32_t word = 0;
    std::memcpy(&word, &bytes[at], sizeof word);
    hash = mixed(hash, word);
  }
  return hash;
}

/// The whole pixels inside a quad whose sides run along the window's.
PixelRect hiddenBy(const Quad& quad) {
  const Vec2 bottomLeft = quad.bottomLeft().position;
  const Vec2 bottomRight = quad.bottomRight().position;
  const Vec2 topRight = quad.topRight().position;
  const Vec2 topLeft = quad.topLeft().position;
  if (bottomLeft.x != topLeft.x || bottomRight.x != topRight.x || bottomLeft.y != bottomRight.y ||
      topLeft.y != topRight.y) {
    return {};
  }
  const auto first = [](float one, float other) {
    return static_cast<int>(std::ceil(std::min(one, other)));
  };
  const auto end = [](float one, float other) {
    return static_cast<int>(std::floor(std::max(one, other)));
  };
  const int x = first(bottomLeft.x, bottomRight.x);
  const int y = first(bottomLeft.y, topLeft.y);
  return {x, y, end(bottomLeft.x, bottomRight.x) - x, end(bottomLeft.y, topLeft.y) - y};
}

/// Whether a quad is upright, with its texels running along its sides.
bool runsAlongSides(const Quad& quad) {
  const Vertex& bottomLeft = quad.bottomLeft();
  const Vertex& bottomRight = quad.bottomRight();
  const Vertex& topRight = quad.topRight();
  const Vertex& topLeft = quad.topLeft();
  const auto alongSides = [&](float Vec2::*across, float Vec2::*along) {
    return bottomLeft.position.*across == topLeft.position.*across &&
           bottomRight.position.*across == topRight.position.*across &&
           bottomLeft.texel.*across == topLeft.texel.*across &&
           bottomRight.texel.*across == topRight.texel.*across &&
           bottomLeft.position.*along == bottomRight.position.*along &&
           topLeft.position.*along == topRight.position.*along &&
           bottomLeft.texel.*along == bottomRight.texel.*along &&
           topLeft.texel.*along == topRight.texel.*along;
  };
  return alongSides(&Vec2::x, &Vec2::y);
}

/// Along one side of such a quad, running from `from` to `to` as its texels run from `texelFrom`
/// to `texelTo`, the stretch that draws from the texels between `first` and `last`, each held to
/// the side's texels.
std::pair<float, float> heldStretchOf(float from, float to, float texelFrom, float texelTo,
                                      float first, float last) {
  if (texelFrom == texelTo) return {std::min(from, to), std::max(from, to)};
  const auto at = [&](float texel) {
    return from + (texel - texelFrom) * (to - from) / (texelTo - texelFrom);
  };
  const float one =
      at(std::clamp(first, std::min(texelFrom, texelTo), std::max(texelFrom, texelTo)));
  const float other =
      at(std::clamp(last, std::min(texelFrom, texelTo), std::max(texelFrom, texelTo)));
  return {std::min(one, other), std::max(one, other)};
}

/// The same, or none when none of the side's texels lie between `first` and `last`.
std::optional<std::pair<float, float>> stretchOf(float from, float to, float texelFrom,
                                                 float texelTo, float first, float last) {
  if (std::max(first, std::min(texelFrom, texelTo)) >
      std::min(last, std::max(texelFrom, texelTo))) {
    return {};
  }
  return heldStretchOf(from, to, texelFrom, texelTo, first, last);
}

/// The pixels of an upright quad, whose texels run along its sides, that draw from `ink`; or all
/// that the vertices reach, for any other shape.
PixelRect inkedBoundsOf(std::span<const Vertex> vertices, const Rect& ink) {
  const PixelRect all = boundsOf(vertices);
  const std::optional<Quad> quad = Quad::of(vertices);
  if (!quad || !runsAlongSides(*quad)) return all;
  if (ink.empty()) return {};
  const Vertex& bottomLeft = quad->bottomLeft();
  const Vertex& bottomRight = quad->bottomRight();
  const Vertex& topLeft = quad->topLeft();
  const auto [left, right] =
      heldStretchOf(bottomLeft.position.x, bottomRight.position.x, bottomLeft.texel.x,
                    bottomRight.texel.x, ink.left(), ink.right());
  const auto [top, bottom] =
      heldStretchOf(topLeft.position.y, bottomLeft.position.y, topLeft.texel.y, bottomLeft.texel.y,
                    ink.bottom(), ink.top());
  const int x = static_cast<int>(std::floor(left));
  const int y = static_cast<int>(std::floor(top));
  return intersectionOf(
      all, {x, y, static_cast<int>(std::ceil(right)) - x, static_cast<int>(std::ceil(bottom)) - y});
}

/// The pixels of such a quad that draw from `inside`, where every read is opaque: those whose
/// centres lie over it, as a pixel is drawn from the texel under its centre.
PixelRect hiddenWithin(const Quad& quad, const Rect& inside) {
  if (inside.empty() || !runsAlongSides(quad)) return {};
  const Vertex& bottomLeft = quad.bottomLeft();
  const Vertex& bottomRight = quad.bottomRight();
  const Vertex& topLeft = quad.topLeft();
  const auto across = stretchOf(bottomLeft.position.x, bottomRight.position.x, bottomLeft.texel.x,
                                bottomRight.texel.x, inside.left(), inside.right());
  const auto down = stretchOf(topLeft.position.y, bottomLeft.position.y, topLeft.texel.y,
                              bottomLeft.texel.y, inside.bottom(), inside.top());
  if (!across || !down) return {};
  const auto centres = [](std::pair<float, float> stretch) {
    const int first = static_cast<int>(std::ceil(stretch.first - HALF));
    return std::pair(first, static_cast<int>(std::floor(stretch.second - HALF)) + 1 - first);
  };
  const auto [x, width] = centres(*across);
  const auto [y, height] = centres(*down);
  return intersectionOf(hiddenBy(quad), {x, y, width, height});
}

/// Of a sequence of numbers, which belong to one of its longest rising subsequences.
std::vector<bool> longestRising(const std::vector<std::int64_t>& numbers) {
  std::vector<std::size_t> tails;  // the place of the least last number of each length
  std::vector<std::size_t> before(numbers.size());
  for (std::size_t at = 0; at < numbers.size(); ++at) {
    const auto place = std::ranges::lower_bound(
        tails, numbers[at], {}, [&numbers](std::size_t index) { return numbers[index]; });
    before[at] = place == tails.begin() ? at : *(place - 1);
    if (place == tails.end()) {
      tails.push_back(at);
    } else {
      *place = at;
    }
  }
  std::vector<bool> rising(numbers.size(), false);
  if (tails.empty()) return rising;
  for (std::size_t at = tails.back();; at = before[at]) {
    rising[at] = true;
    if (before[at] == at) break;
  }
  return rising;
}

}  // namespace

PixelRect boundsOf(std::span<const Vertex> vertices) {
  float left = vertices.front().position.x;
  float right = left;
  float top = vertices.front().position.y;
  float bottom = top;
  for (const Vertex& vertex : vertices) {
    left = std::min(left, vertex.position.x);
    right = std::max(right, vertex.position.x);
    top = std::min(top, vertex.position.y);
    bottom = std::max(bottom, vertex.position.y);
  }
  const int x = static_cast<int>(std::floor(left));
  const int y = static_cast<int>(std::floor(top));
  return {x, y, static_cast<int>(std::ceil(right)) - x, static_cast<int>(std::ceil(bottom)) - y};
}

void DrawList::clear() {
  _vertices.clear();
  _shapes.clear();
  _closed = 0;
  changed();
}

void DrawList::closeShape(SDL_Texture* page, std::uint64_t texture, bool opaqueTexture,
                          const Rect& ink, const Rect& inside, const PixelRect& clip,
                          const PixelRect& window, bool unfiltered) {
  const auto count = static_cast<std::uint32_t>(_vertices.size()) - _closed;
  if (count == 0) return;
  const std::span<const Vertex> vertices = std::span(_vertices).subspan(_closed, count);
  const PixelRect within = intersectionOf(clip, window);
  const PixelRect bounds = intersectionOf(inkedBoundsOf(vertices, ink), within);
  if (isEmpty(bounds)) {
    _vertices.resize(_closed);
    return;
  }
  // At full opacity and with normal blending, which a tint without alpha would not be.
  const bool opaqueColours =
      std::ranges::all_of(vertices, [](const Vertex& vertex) { return vertex.color.a == OPAQUE; });
  const bool opaque = opaqueTexture && opaqueColours;
  const std::optional<Quad> quad = Quad::of(vertices);
  const PixelRect hides = !quad           ? PixelRect{}
                          : opaque        ? hiddenBy(*quad)
                          : opaqueColours ? hiddenWithin(*quad, inside)
                                          : PixelRect{};
  Shape shape{.page = page,
              .texture = texture,
              .clip = within,
              .bounds = bounds,
              .hides = intersectionOf(hides, within),
              .opaque = opaque,
              .unblended = opaque && areaOf(bounds) >= LEAST_UNBLENDED_PIXELS,
              .unfiltered = unfiltered,
              .first = _closed,
              .count = count};
  shape.hash = hashOf(vertices, mixed(mixed(texture, static_cast<std::uint64_t>(within.x)),
                                      static_cast<std::uint64_t>(within.y)));
  _shapes.push_back(shape);
  _closed = static_cast<std::uint32_t>(_vertices.size());
  changed();
}

bool DrawList::same(const Shape& mine, const DrawList& other, const Shape& theirs) const {
  if (mine.kept != 0 && mine.kept == theirs.kept) return true;
  if (mine.hash != theirs.hash || mine.texture != theirs.texture || mine.clip != theirs.clip ||
      mine.count != theirs.count || mine.opaque != theirs.opaque) {
    return false;
  }
  const auto bytes = std::as_bytes(verticesOf(mine));
  const auto otherBytes = std::as_bytes(other.verticesOf(theirs));
  return std::memcmp(bytes.data(), otherBytes.data(), bytes.size()) == 0;
}

std::size_t DrawList::samePrefix(const DrawList& other) const {
  const std::size_t most = std::min(_shapes.size(), other._shapes.size());
  std::size_t count = 0;
  while (count < most && same(_shapes[count], other, other._shapes[count])) {
    ++count;
  }
  return count;
}

DrawList::Agreement DrawList::agreementWithin(const DrawList& other, const PixelRect& part) const {
  const auto& theirShapes = other._shapes;
  const std::span<const std::uint32_t> theirs = other.touching(part);
  std::vector<std::uint32_t> ownCopy;
  std::span<const std::uint32_t> mine = touching(part);
  if (&other == this) {
    ownCopy.assign(mine.begin(), mine.end());
    mine = ownCopy;
  }
  const auto reachesAfter = [&](std::size_t at) {
    while (at < theirs.size() && !overlap(theirShapes[theirs[at]].bounds, part)) {
      ++at;
    }
    return at;
  };
  Agreement agreement{.firstDifferent = _shapes.size()};
  std::size_t next = 0;
  for (const std::uint32_t at : mine) {
    if (!overlap(_shapes[at].bounds, part)) continue;
    next = reachesAfter(next);
    if (next == theirs.size() || !same(_shapes[at], other, theirShapes[theirs[next]])) {
      agreement.firstDifferent = at;
      break;
    }
    agreement.after = at + 1;
    ++next;
  }
  agreement.allOfOther = reachesAfter(next) == theirs.size();
  return agreement;
}

void DrawList::copyPrefix(const DrawList& other, std::size_t count) {
  _shapes.assign(other._shapes.begin(), other._shapes.begin() + static_cast<std::ptrdiff_t>(count));
  const std::uint32_t vertices = count == 0 ? 0 : _shapes.back().first + _shapes.back().count;
  _vertices.assign(other._vertices.begin(), other._vertices.begin() + vertices);
  _closed = vertices;
  changed();
}

void DrawList::copySome(const DrawList& other, std::span<const std::size_t> places) {
  clear();
  for (const std::size_t place : places) {
    Shape shape = other._shapes[place];
    const auto vertices = other.verticesOf(shape);
    shape.first = static_cast<std::uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    _shapes.push_back(shape);
  }
  _closed = static_cast<std::uint32_t>(_vertices.size());
  changed();
}

void DrawList::copyFrom(const DrawList& other, std::size_t first) {
  _shapes.assign(other._shapes.begin() + static_cast<std::ptrdiff_t>(first), other._shapes.end());
  const std::uint32_t start = _shapes.empty() ? 0 : _shapes.front().first;
  const std::uint32_t end = _shapes.empty() ? 0 : _shapes.back().first + _shapes.back().count;
  _vertices.assign(other._vertices.begin() + start, other._vertices.begin() + end);
  static std::uint64_t keptSoFar = 0;
  for (Shape& shape : _shapes) {
    shape.first -= start;
    shape.kept = ++keptSoFar;
  }
  _closed = end - start;
  changed();
}

void DrawList::append(const DrawList& run) {
  const auto start = static_cast<std::uint32_t>(_vertices.size());
  _vertices.insert(_vertices.end(), run._vertices.begin(), run._vertices.end());
  const std::size_t firstAdded = _shapes.size();
  _shapes.insert(_shapes.end(), run._shapes.begin(), run._shapes.end());
  for (auto shape = _shapes.begin() + static_cast<std::ptrdiff_t>(firstAdded);
       shape != _shapes.end(); ++shape) {
    shape->first += start;
  }
  _closed = static_cast<std::uint32_t>(_vertices.size());
  changed();
}

void DrawList::keepFirst(std::size_t count) {
  if (count >= _shapes.size()) return;
  _shapes.resize(count);
  _closed = _shapes.empty() ? 0 : _shapes.back().first + _shapes.back().count;
  _vertices.resize(_closed);
  changed();
}

namespace {

/// The side of a square of the grid of places, in pixels: about a chip's size, so that a part
/// round a chip in flight reads few squares.
constexpr int SQUARE = 64;

/// A shape that reaches over more squares than this, as a backdrop, a felt or a box's dimming,
/// is listed once by itself rather than in each of them.
constexpr int MOST_SQUARES = 16;

constexpr std::uint32_t WORD_BITS = 64;

thread_local std::int64_t shapesReadSoFar = 0;

/// The squares of the grid that a rectangle within its area reaches, from the first to the last.
struct Squares {
  int left;
  int right;
  int top;
  int bottom;

  Squares(const PixelRect& rect, const PixelRect& area)
      : left((rect.x - area.x) / SQUARE),
        right((rect.x + rect.width - 1 - area.x) / SQUARE),
        top((rect.y - area.y) / SQUARE),
        bottom((rect.y + rect.height - 1 - area.y) / SQUARE) {}

  int count() const { return (right - left + 1) * (bottom - top + 1); }
};

}  // namespace

std::int64_t DrawList::shapesRead() {
  return shapesReadSoFar;
}

void DrawList::makePlaces() const {
  Places& places = _places;
  places.reach.clear();
  places.wide.clear();
  places.area = {};
  for (const Shape& shape : _shapes) {
    places.reach.push_back(unionOf(shape.bounds, shape.hides));
    places.area = unionOf(places.area, places.reach.back());
  }
  places.columns = (places.area.width + SQUARE - 1) / SQUARE;
  places.rows = (places.area.height + SQUARE - 1) / SQUARE;
  places.starts.assign(static_cast<std::size_t>(places.columns) * places.rows + 1, 0);
  const auto eachSquare = [&places](const Squares& squares, auto&& visit) {
    for (int row = squares.top; row <= squares.bottom; ++row) {
      for (int column = squares.left; column <= squares.right; ++column) {
        visit(static_cast<std::size_t>(row) * places.columns + column);
      }
    }
  };
  for (std::uint32_t at = 0; at < places.reach.size(); ++at) {
    const Squares squares(places.reach[at], places.area);
    if (squares.count() > MOST_SQUARES) {
      places.wide.push_back(at);
    } else {
      eachSquare(squares, [&places](std::size_t square) { ++places.starts[square + 1]; });
    }
  }
  for (std::size_t square = 1; square < places.starts.size(); ++square) {
    places.starts[square] += places.starts[square - 1];
  }
  places.shapes.resize(places.starts.back());
  places.next.assign(places.starts.begin(), places.starts.end() - 1);
  auto wide = places.wide.begin();
  for (std::uint32_t at = 0; at < places.reach.size(); ++at) {
    if (wide != places.wide.end() && *wide == at) {
      ++wide;
      continue;
    }
    eachSquare(Squares(places.reach[at], places.area),
               [&](std::size_t square) { places.shapes[places.next[square]++] = at; });
  }
  places.marks.assign((_shapes.size() + WORD_BITS - 1) / WORD_BITS, 0);
  places.made = true;
}

/// A part that spans squares holding as many places as there are shapes reads them all in order,
/// as a whole window does. Else the shapes found in its squares are marked, each once, and read
/// off the marks in order.
std::span<const std::uint32_t> DrawList::touching(const PixelRect& part) const {
  if (_asked == part) return _touching;
  if (!_places.made) makePlaces();
  Places& places = _places;
  _asked = part;
  _touching.clear();
  const auto reaches = [&](std::uint32_t at) { return overlap(places.reach[at], part); };
  const auto count = static_cast<std::uint32_t>(_shapes.size());
  if (isEmpty(part)) {
    for (std::uint32_t at = 0; at < count; ++at) {
      _touching.push_back(at);
    }
    shapesReadSoFar += count;
    return _touching;
  }
  const PixelRect within = intersectionOf(part, places.area);
  if (isEmpty(within)) return _touching;
  const Squares squares(within, places.area);
  const auto first = [&](int row) {
    return places.starts[static_cast<std::size_t>(row) * places.columns + squares.left];
  };
  const auto end = [&](int row) {
    return places.starts[static_cast<std::size_t>(row) * places.columns + squares.right + 1];
  };
  std::size_t entries = places.wide.size();
  for (int row = squares.top; row <= squares.bottom; ++row) {
    entries += end(row) - first(row);
  }
  if (entries >= count) {
    for (std::uint32_t at = 0; at < count; ++at) {
      if (reaches(at)) _touching.push_back(at);
    }
    shapesReadSoFar += count;
    return _touching;
  }
  shapesReadSoFar += static_cast<std::int64_t>(entries);
  std::uint32_t lowest = count;
  std::uint32_t highest = 0;
  const auto mark = [&](std::uint32_t at) {
    if (!reaches(at)) return;
    places.marks[at / WORD_BITS] |= std::uint64_t{1} << (at % WORD_BITS);
    lowest = std::min(lowest, at);
    highest = std::max(highest, at);
  };
  for (const std::uint32_t at : places.wide) {
    mark(at);
  }
  for (int row = squares.top; row <= squares.bottom; ++row) {
    for (std::uint32_t entry = first(row); entry < end(row); ++entry) {
      mark(places.shapes[entry]);
    }
  }
  if (lowest > highest) return _touching;
  for (std::uint32_t word = lowest / WORD_BITS; word <= highest / WORD_BITS; ++word) {
    for (std::uint64_t bits = std::exchange(places.marks[word], 0); bits != 0; bits &= bits - 1) {
      _touching.push_back(word * WORD_BITS + static_cast<std::uint32_t>(std::countr_zero(bits)));
    }
  }
  return _touching;
}

namespace {

/// A shape that both frames draw, in the same order among the others, and that hides what lies
/// under it.
struct Cover {
  std::size_t now;
  std::size_t before;
  PixelRect hides;
};

constexpr std::size_t NOWHERE = std::numeric_limits<std::size_t>::max();

/// A cover that hides so much of a change, as a box's panel does of a picture that turns behind
/// it, cuts it into the pieces round what it hides, as each piece is one more pass.
constexpr std::int64_t LEAST_CUT = 4 * Region::PIXELS_PER_PASS;

/// The parts of `pieces` that `hides` leaves: it drops those that it holds and cuts those of
/// which it hides much.
void cutAround(const std::vector<PixelRect>& pieces, const PixelRect& hides,
               std::vector<PixelRect>& left) {
  left.clear();
  for (const PixelRect& piece : pieces) {
    if (encloses(hides, piece)) continue;
    if (areaOf(intersectionOf(hides, piece)) >= LEAST_CUT) {
      cutOut(piece, hides, left);
    } else {
      left.push_back(piece);
    }
  }
}

/// Adds where a shape that changed within `bounds`, drawn at `now` in the new frame and at
/// `before` in the old one (either may be nowhere), does not lie under one cover in both frames:
/// where it does, neither frame shows it, and its change shows nothing.
void addUncovered(const std::vector<Cover>& covers, const PixelRect& bounds, std::size_t now,
                  std::size_t before, Region& changed) {
  // Those that lie above it in both frames, from the top.
  const auto first = covers.rbegin();
  const auto end = std::find_if(first, covers.rend(), [now](const Cover& cover) {
    return now != NOWHERE && cover.now <= now;
  });
  const auto over = [before](const Cover& cover) {
    return before == NOWHERE || cover.before > before;
  };
  // Most changes lie under no cover, and are added whole without a list of pieces.
  bool cuts = false;
  for (auto cover = first; cover != end; ++cover) {
    if (!over(*cover)) continue;
    if (encloses(cover->hides, bounds)) return;
    cuts = cuts || areaOf(intersectionOf(cover->hides, bounds)) >= LEAST_CUT;
  }
  if (!cuts) {
    changed.add(bounds);
    return;
  }
  std::vector<PixelRect> pieces{bounds};
  std::vector<PixelRect> left;
  for (auto cover = first; cover != end && !pieces.empty(); ++cover) {
    if (!over(*cover)) continue;
    cutAround(pieces, cover->hides, left);
    std::swap(pieces, left);
  }
  for (const PixelRect& piece : pieces) {
    changed.add(piece);
  }
}

/// The shapes that two frames share at their start and at their end, where each is drawn where the
/// other was: most frames begin and end so, as a desk of chips at rest beneath those that fly and
/// the buttons above them.
struct Ends {
  std::size_t head = 0;
  std::size_t tail = 0;
};

Ends sharedEnds(const DrawList& before, const DrawList& now) {
  const auto& old = before.shapes();
  const auto& fresh = now.shapes();
  Ends ends{.head = now.samePrefix(before)};
  const std::size_t most = std::min(old.size(), fresh.size()) - ends.head;
  while (ends.tail < most &&
         now.same(fresh[fresh.size() - 1 - ends.tail], before, old[old.size() - 1 - ends.tail])) {
    ++ends.tail;
  }
  return ends;
}

/// For each shape of `now` between the shared ends, where in `before` the same was drawn, each
/// found at most once; those of the ends are where they are.
std::vector<std::size_t> placesBefore(const DrawList& before, const DrawList& now, Ends ends) {
  const auto& old = before.shapes();
  const auto& fresh = now.shapes();
  const std::size_t oldEnd = old.size() - ends.tail;
  const std::size_t freshEnd = fresh.size() - ends.tail;
  std::vector<std::pair<std::uint64_t, std::size_t>> byHash;
  byHash.reserve(oldEnd - ends.head);
  for (std::size_t at = ends.head; at < oldEnd; ++at) {
    byHash.emplace_back(old[at].hash, at);
  }
  std::ranges::sort(byHash);
  std::vector<bool> found(old.size(), false);
  std::vector<std::size_t> places(fresh.size(), NOWHERE);
  for (std::size_t at = 0; at < ends.head; ++at) {
    places[at] = at;
  }
  for (std::size_t at = 0; at < ends.tail; ++at) {
    places[freshEnd + at] = oldEnd + at;
  }
  for (std::size_t at = ends.head; at < freshEnd; ++at) {
    const Shape& shape = fresh[at];
    auto candidate = std::ranges::lower_bound(byHash, std::pair(shape.hash, std::size_t{0}));
    for (; candidate != byHash.end() && candidate->first == shape.hash; ++candidate) {
      const std::size_t place = candidate->second;
      if (!found[place] && now.same(shape, before, old[place])) break;
    }
    if (candidate == byHash.end() || candidate->first != shape.hash) continue;
    found[candidate->second] = true;
    places[at] = candidate->second;
  }
  return places;
}

}  // namespace

void addChanges(const DrawList& before, const DrawList& now, Region& changed) {
  const auto& old = before.shapes();
  const auto& fresh = now.shapes();
  const Ends ends = sharedEnds(before, now);
  if (ends.head + ends.tail == old.size() && old.size() == fresh.size()) return;
  const std::vector<std::size_t> oldPlace = placesBefore(before, now, ends);
  // The shared start lies beneath every change in both frames, so it neither moves nor covers any;
  // only the shapes after it are weighed.
  std::vector<bool> found(old.size(), false);
  std::vector<std::int64_t> places;  // in the old list, of the new shapes found there
  std::vector<std::size_t> foundShapes;
  for (std::size_t at = ends.head; at < fresh.size(); ++at) {
    if (oldPlace[at] == NOWHERE) continue;
    found[oldPlace[at]] = true;
    places.push_back(static_cast<std::int64_t>(oldPlace[at]));
    foundShapes.push_back(at);
  }
  // Shapes that stayed but changed places among the others are drawn anew where they are.
  const std::vector<bool> inOrder = longestRising(places);
  std::vector<Cover> covers;
  for (std::size_t at = 0; at < places.size(); ++at) {
    const std::size_t place = foundShapes[at];
    if (inOrder[at] && !isEmpty(fresh[place].hides)) {
      covers.push_back({place, oldPlace[place], fresh[place].hides});
    }
  }
  for (std::size_t at = 0; at < places.size(); ++at) {
    if (inOrder[at]) continue;
    const std::size_t place = foundShapes[at];
    addUncovered(covers, fresh[place].bounds, place, static_cast<std::size_t>(places[at]), changed);
  }
  for (std::size_t at = ends.head; at < fresh.size(); ++at) {
    if (oldPlace[at] == NOWHERE) addUncovered(covers, fresh[at].bounds, at, NOWHERE, changed);
  }
  for (std::size_t at = ends.head; at < old.size(); ++at) {
    if (!found[at]) addUncovered(covers, old[at].bounds, NOWHERE, at, changed);
  }
}

}  // namespace vorla
