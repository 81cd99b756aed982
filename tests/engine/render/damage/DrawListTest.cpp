/*
 * Checks the place queries of a draw list against plain linear scans, which serve as the
 * reference. Seeded random frames and random parts are fed to both the list's own calls and the
 * scans, and the answers must be equal. One generator makes frames and parts alike, so the order
 * of calls decides what each seed yields. The list is cut and then extended between rounds, so
 * answers kept from an earlier state would show up as mismatches.
 */
#include <array>
#include <random>

#include <gmock/gmock.h>

#include "engine/render/damage/StillLayer.h"

namespace vorla::test {
namespace {

constexpr PixelRect WINDOW{0, 0, 1920, 1080};
const Rect WHOLE_TEXTURE{{0, 0}, {1, 1}};

/// A frame of upright quads: a backdrop, panels that cover much, cards that hide their insides and
/// a crowd of chips, some clipped, in an order of their own.
class Crowd {
public:
  explicit Crowd(unsigned seed) : _random(seed) {}

  // The list holds shapes + 1 entries, as the opaque backdrop takes place 0.
  DrawList frame(int shapes) {
    DrawList list;
    add(list, WINDOW, true, WINDOW);
    for (int at = 0; at < shapes; ++at) {
      const int kind = number(0, 19);
      // Of 20 kinds, one is large, three are medium and sixteen are small. Kinds 0 to 3 and the
      // multiples of three are opaque; kind 5 alone gets a clip smaller than the window.
      const int side = kind == 0 ? number(400, 1900) : kind < 4 ? number(60, 200) : number(8, 50);
      const PixelRect rect{number(-60, 1900), number(-60, 1060), side, side * number(1, 3) / 2};
      const PixelRect clip =
          kind == 5 ? PixelRect{number(0, 1500), number(0, 700), 400, 300} : WINDOW;
      add(list, rect, kind < 4 || kind % 3 == 0, clip);
    }
    return list;
  }

  // Never empty, and never taller than wide, but it may lie partly or wholly outside the window.
  PixelRect part() {
    const int side = number(0, 9) == 0 ? number(300, 2000) : number(1, 120);
    return {number(-100, 1900), number(-100, 1060), side, number(1, side)};
  }

private:
  int number(int least, int most) { return std::uniform_int_distribution(least, most)(_random); }

  void add(DrawList& list, const PixelRect& rect, bool opaque, const PixelRect& clip) {
    const auto x = static_cast<float>(rect.x);
    const auto y = static_cast<float>(rect.y);
    const auto right = x + static_cast<float>(rect.width);
    const auto bottom = y + static_cast<float>(rect.height);
    const Pixel white = Pixel::of(WHITE, OPAQUE);
    const auto corners =
        Quad::laidOut({{x, bottom}, white, {0, 0}}, {{right, bottom}, white, {1, 0}},
                      {{right, y}, white, {1, 1}}, {{x, y}, white, {0, 1}});
    // closeShape is given no vertices, so the corners must be in the list before it is called.
    list.vertices().insert(list.vertices().end(), corners.begin(), corners.end());
    // A card is opaque within its inside alone.
    const Rect inside = opaque ? WHOLE_TEXTURE : Rect{{0.1F, 0.1F}, {0.8F, 0.8F}};
    // The counter runs on across frames, so no two shapes of one Crowd get the same number.
    list.closeShape(nullptr, ++_textures, opaque, WHOLE_TEXTURE, inside, clip, WINDOW);
  }

  std::mt19937 _random;
  std::uint64_t _textures = 0;
};

/// As a scan of every shape finds them.
std::vector<std::uint32_t> touchingByScan(const DrawList& list, const PixelRect& part) {
  std::vector<std::uint32_t> places;
  for (std::uint32_t at = 0; at < list.shapes().size(); ++at) {
    const Shape& shape = list.shapes()[at];
    // An empty part takes every shape. Places come out in ascending order.
    if (isEmpty(part) || overlap(shape.bounds, part) || overlap(shape.hides, part)) {
      places.push_back(at);
    }
  }
  return places;
}

PartStart startByScan(const DrawList& list, std::size_t floor, const PixelRect& part) {
  const auto& shapes = list.shapes();
  // Counts from one past the place, so the unsigned index cannot wrap below zero when floor is 0.
  // The topmost hiding shape wins.
  for (std::size_t at = shapes.size(); at > floor; --at) {
    if (encloses(shapes[at - 1].hides, part)) return {at - 1, PartStart::Under::Nothing};
  }
  return {floor, PartStart::Under::Black};
}

// Black under the part costs its whole area once. A 10 by 10 part over black with one shape
// covering half of it costs 100 + 50 = 150.
std::int64_t costByScan(const DrawList& list, const PartStart& start, const PixelRect& part) {
  std::int64_t pixels = start.under == PartStart::Under::Nothing ? 0 : areaOf(part);
  for (std::size_t at = start.first; at < list.shapes().size(); ++at) {
    pixels += areaOf(intersectionOf(list.shapes()[at].bounds, part));
  }
  return pixels;
}

// Pairs, in order, the shapes of both lists whose bounds overlap the part. If list has them at 2,
// 5 and 9, other at 0 and 3, and both pairs are the same, then after is 6, firstDifferent is 9 and
// allOfOther is true.
DrawList::Agreement agreementByScan(const DrawList& list, const DrawList& other,
                                    const PixelRect& part) {
  const auto& theirs = other.shapes();
  const auto reachesAfter = [&](std::size_t at) {
    while (at < theirs.size() && !overlap(theirs[at].bounds, part)) {
      ++at;
    }
    return at;
  };
  DrawList::Agreement agreement{.firstDifferent = list.shapes().size()};
  std::size_t next = 0;
  for (std::size_t at = 0; at < list.shapes().size(); ++at) {
    if (!overlap(list.shapes()[at].bounds, part)) continue;
    next = reachesAfter(next);
    // On a mismatch next stays on the unmatched shape, which makes allOfOther false below.
    if (next == theirs.size() || !list.same(list.shapes()[at], other, theirs[next])) {
      agreement.firstDifferent = at;
      break;
    }
    agreement.after = at + 1;
    ++next;
  }
  agreement.allOfOther = reachesAfter(next) == theirs.size();
  return agreement;
}

void expectSame(const DrawList::Agreement& found, const DrawList::Agreement& scanned) {
  EXPECT_EQ(found.after, scanned.after);
  EXPECT_EQ(found.firstDifferent, scanned.firstDifferent);
  EXPECT_EQ(found.allOfOther, scanned.allOfOther);
}

TEST(DrawList, AnyPartFindsTheShapesThatTouchItAsAScanOfThemAllDoes) {
  for (const unsigned seed : {1U, 2U, 3U}) {
    Crowd crowd(seed);
    DrawList list = crowd.frame(1200);
    const DrawList stranger = crowd.frame(300);
    // As the layer holds the frame's first shapes, and the last frame more of them.
    DrawList layer;
    layer.copyPrefix(list, 600);
    DrawList last = layer;
    last.append(stranger);
    for (int round = 0; round < 3; ++round) {
      for (int at = 0; at < 300; ++at) {
        PixelRect part = crowd.part();
        if (at == 0) part = WINDOW;
        // Beyond every shape: none reaches further right than 1900 + 1900 = 3800 or further down
        // than 1060 + 2850 = 3910.
        if (at == 1) part = {5000, 5000, 10, 10};
        if (at == 2) part = {30, 40, 0, 7};
        const std::span<const std::uint32_t> near = list.touching(part);
        ASSERT_EQ(std::vector(near.begin(), near.end()), touchingByScan(list, part))
            << "seed " << seed << ", part " << at;
        // Starting halfway shuts out the backdrop at place 0, so the search can also end on black.
        for (const std::size_t floor : {std::size_t{0}, list.shapes().size() / 2}) {
          const PartStart start = startOver(list, floor, part);
          const PartStart scanned = startByScan(list, floor, part);
          ASSERT_EQ(start.first, scanned.first) << "seed " << seed << ", part " << at;
          ASSERT_EQ(start.under, scanned.under);
          ASSERT_EQ(costOf(list, start, part), costByScan(list, scanned, part));
        }
        // These share a beginning with list, share one and then go on differently, come from
        // another frame, or are list itself.
        for (const DrawList* other :
             std::array<const DrawList*, 4>{&layer, &last, &stranger, &list}) {
          expectSame(list.agreementWithin(*other, part), agreementByScan(list, *other, part));
        }
      }
      // The places follow the list as it changes.
      if (round == 0) list.keepFirst(700);
      if (round == 1) list.append(stranger);
    }
  }
}

}  // namespace
}  // namespace vorla::test
