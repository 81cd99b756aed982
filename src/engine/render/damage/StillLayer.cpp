#include "engine/render/damage/StillLayer.h"

#include <algorithm>
#include <optional>
#include <span>
#include <utility>

namespace vorla {

namespace {

/// Of the places of `near`, those from `first` on.
std::span<const std::uint32_t> from(std::span<const std::uint32_t> near, std::size_t first) {
  return {std::ranges::lower_bound(near, first), near.end()};
}

/// The place of the last of the shapes at `near` that hides all of `part`, if one does.
std::optional<std::size_t> lastHiding(const DrawList& list, std::span<const std::uint32_t> near,
                                      const PixelRect& part) {
  const auto& shapes = list.shapes();
  const auto hiding = std::ranges::find_if(near.rbegin(), near.rend(), [&](std::uint32_t at) {
    return encloses(shapes[at].hides, part);
  });
  if (hiding == near.rend()) return {};
  return *hiding;
}

}  // namespace

PartStart startOver(const DrawList& list, std::size_t floor, const PixelRect& part) {
  const std::optional<std::size_t> hiding =
      lastHiding(list, from(list.touching(part), floor), part);
  if (hiding) return {*hiding, PartStart::Under::Nothing};
  return {floor, PartStart::Under::Black};
}

std::int64_t costOf(const DrawList& frame, const PartStart& start, const PixelRect& part) {
  const auto& shapes = frame.shapes();
  std::int64_t pixels = start.under == PartStart::Under::Nothing ? 0 : areaOf(part);
  for (const std::uint32_t at : from(frame.touching(part), start.first)) {
    pixels += areaOf(intersectionOf(shapes[at].bounds, part));
  }
  return pixels;
}

void StillLayer::follow(const DrawList& frame, const DrawList& last, const Region& drawn,
                        LayerPainter& painter) {
  keep({frame, last, drawn, painter}, frame.samePrefix(last));
}

/// The layer shows what the frame draws beneath in a part where the shapes that it holds there are
/// the first that the frame draws there, though it may be out of date elsewhere.
PartStart StillLayer::startOf(const DrawList& frame, const PixelRect& part) const {
  const std::size_t held = _shapes.shapes().size();
  if (held == 0) return startOver(frame, 0, part);
  if (_matches) return startOver(frame, held, part).withLayer();
  const DrawList::Agreement agreement = frame.agreementWithin(_shapes, part);
  if (!agreement.allOfOther) return startOver(frame, 0, part);
  return startOver(frame, agreement.after, part).withLayer();
}

void StillLayer::reset() {
  _shapes.clear();
  _matches = false;
  _byCredit = false;
  _credit = 0;
  _restingCredit = 0;
}

void StillLayer::forget() {
  reset();
  _changed.clear();
}

/// Where `update` cannot keep it, the layer is made again when the frame's first `unchanged`
/// shapes, which the last frame drew too, reach further than what it holds, to a shape that covers
/// the window with another below; or to the last of them, when the frame fills so much with those
/// beyond that remaking the layer would pay within a few frames like it, as when a thousand chips
/// lie still under a few that fly. It is made only when much is drawn, as it costs a whole window
/// to make.
void StillLayer::keep(const Now& now, std::size_t unchanged) {
  constexpr std::int64_t LEAST_PERCENT_DRAWN = 10;
  if (!_byCredit && update(now, unchanged)) return;
  _changed.clear();
  const auto& shapes = now.frame.shapes();
  const std::size_t held = _shapes.shapes().size();
  _matches = held > 0 && now.frame.samePrefix(_shapes) == held;
  const std::size_t kept = _matches ? held : 0;
  std::size_t end = unchanged;
  while (end > 1 && shapes[end - 1].bounds != now.window()) {
    --end;
  }
  if (unchanged > std::max(end, kept) && paysToLayer(now, std::max(end, kept), unchanged)) {
    end = unchanged;
  }
  if (end > std::max<std::size_t>(1, kept) &&
      now.drawn.area() * 100 >= areaOf(now.window()) * LEAST_PERCENT_DRAWN) {
    make(now, end);
  } else {
    credit(now);
  }
}

/// A layer pays too where frame after frame draws the same small parts anew over shapes that lie
/// still, as a ticker does over its strip. What each frame pays there beyond what it would with a
/// layer of all that lies below the first shape that changes in each part is counted, and once
/// that reaches half of what making such a layer costs, it is made: of the frame's shapes up to
/// the last of those changes, without any that lies in a part at or above its change.
void StillLayer::credit(const Now& now) {
  const auto& shapes = now.frame.shapes();
  const auto& parts = now.drawn.rects();
  std::size_t end = 0;
  _partsChanged.clear();
  for (const PixelRect& part : parts) {
    const std::size_t changed = now.frame.agreementWithin(now.last, part).firstDifferent;
    _partsChanged.push_back(changed);
    end = std::max(end, changed);
    const std::int64_t saved = costOf(now.frame, startOf(now.frame, part), part) -
                               costOf(now.frame, startOver(now.frame, changed, part), part);
    _credit += std::max<std::int64_t>(saved, 0);
  }
  if (end <= 1) return;
  // Those that lie in a part at or above its change.
  _moved.assign(end, false);
  for (std::size_t part = 0; part < parts.size(); ++part) {
    for (const std::uint32_t at : from(now.frame.touching(parts[part]), _partsChanged[part])) {
      if (at < end && overlap(shapes[at].bounds, parts[part])) _moved[at] = true;
    }
  }
  _places.clear();
  std::int64_t making = areaOf(now.window());
  for (std::size_t at = 0; at < end; ++at) {
    if (_moved[at]) continue;
    _places.push_back(at);
    making += areaOf(shapes[at].bounds);
  }
  if (_credit * 2 < making) return;
  _shapes.copySome(now.frame, _places);
  // Where nothing was left out but what lies above all that stays, as chips that fly in over a
  // thousand at rest, the layer is the frame's first shapes, as one made of them is: those that
  // come to rest on it are taken in later, and one that goes from beneath its top is drawn out of
  // it where it was.
  const bool prefix = !_places.empty() && _places.back() + 1 == _places.size();
  _matches = prefix;
  _byCredit = !prefix;
  paint(now);
}

void StillLayer::make(const Now& now, std::size_t end) {
  _shapes.copyPrefix(now.frame, end);
  _matches = true;
  _byCredit = false;
  paint(now);
}

void StillLayer::paint(const Now& now) {
  _credit = 0;
  _restingCredit = 0;
  ++_passes;
  now.painter.paintLayer(_shapes);
}

/// A layer that still begins the frame takes in the shapes that came to rest on it, drawn onto it
/// by themselves, once that pays. One in which something changed beneath shapes that stayed, such
/// as a number under a pile of chips, is drawn anew where it changed: over its top, if that is
/// still drawn and the change is not where one was in the frame before, as what moves from frame to
/// frame is best drawn above the layer; else up to the first change. Where that would cost more
/// than making the layer again, the layer is left to `keep`.
bool StillLayer::update(const Now& now, std::size_t unchanged) {
  const std::size_t held = _shapes.shapes().size();
  if (held == 0) return false;
  const std::size_t agreed = now.frame.samePrefix(_shapes);
  if (agreed == held) {
    if (unchanged > held && paysToTakeIn(now, held, unchanged)) takeIn(now, held, unchanged);
    _changed.clear();
    _matches = true;
    return true;
  }
  DrawList next;
  Region changed(now.window());
  const std::size_t reach = reachOfTop(now.frame, agreed);
  if (reach > unchanged) {
    next.copyPrefix(now.frame, reach);
    addChanges(_shapes, next, changed);
    const bool moving = std::ranges::any_of(changed.rects(), [this](const PixelRect& part) {
      return std::ranges::any_of(
          _changed.rects(), [&part](const PixelRect& before) { return overlap(part, before); });
    });
    if (moving) next.clear();
  }
  if (next.shapes().empty()) {
    if (unchanged == 0) return false;
    next.copyPrefix(now.frame, unchanged);
    changed = Region(now.window());
    addChanges(_shapes, next, changed);
  }
  const auto& shapes = next.shapes();
  std::int64_t making = 0;
  for (const Shape& shape : shapes) {
    making += areaOf(shape.bounds);
  }
  std::int64_t redrawing = 0;
  for (const PixelRect& part : changed.rects()) {
    const std::span<const std::uint32_t> near = next.touching(part);
    for (const std::uint32_t at : from(near, lastHiding(next, near, part).value_or(0))) {
      redrawing += areaOf(intersectionOf(shapes[at].bounds, part));
    }
  }
  if (redrawing >= making) return false;
  std::swap(_shapes, next);
  _restingCredit = 0;
  ++_passes;
  now.painter.repaintLayer(_shapes, changed);
  _changed = std::move(changed);
  _matches = true;
  return true;
}

/// Each pass into the layer costs the rasteriser a round of its threads of its own, as much as
/// filling many pixels, so shapes that come to rest on the layer one or two a frame, as chips that
/// land, are taken in together: once what frames have drawn of them anew over it, where their
/// changes reached them, adds up to such a pass. Until then they are drawn where it is drawn.
bool StillLayer::paysToTakeIn(const Now& now, std::size_t first, std::size_t end) {
  constexpr std::int64_t PIXELS_PER_LAYER_PASS = 256 * 256;
  const auto& shapes = now.frame.shapes();
  for (const PixelRect& part : now.drawn.rects()) {
    for (const std::uint32_t at : from(now.frame.touching(part), first)) {
      if (at >= end) break;
      _restingCredit += areaOf(intersectionOf(shapes[at].bounds, part));
    }
  }
  return _restingCredit >= PIXELS_PER_LAYER_PASS;
}

/// The frame's shapes from `first` to `end`, drawn over the layer that holds those before them.
void StillLayer::takeIn(const Now& now, std::size_t first, std::size_t end) {
  _restingCredit = 0;
  ++_passes;
  now.painter.paintOnLayer(now.frame, first, end);
  _shapes.copyPrefix(now.frame, end);
}

/// How many of the frame's shapes reach up to the layer's top, looked for from `from` on; none
/// when the frame does not draw it.
std::size_t StillLayer::reachOfTop(const DrawList& frame, std::size_t from) const {
  const Shape& top = _shapes.shapes().back();
  const auto& shapes = frame.shapes();
  for (std::size_t at = from; at < shapes.size(); ++at) {
    if (frame.same(shapes[at], _shapes, top)) return at + 1;
  }
  return 0;
}

/// Whether the shapes from `first` to `end` fill so much of what this frame draws that a layer
/// of all up to `end`, which fills the whole window with them, costs no more than a few such
/// frames. A part is drawn from the last shape that hides all of it, as the canvas draws it.
bool StillLayer::paysToLayer(const Now& now, std::size_t first, std::size_t end) const {
  constexpr std::int64_t FRAMES_TO_PAY = 4;
  const auto& shapes = now.frame.shapes();
  std::int64_t making = 0;
  for (std::size_t at = 0; at < end; ++at) {
    making += areaOf(intersectionOf(shapes[at].bounds, now.window()));
  }
  std::int64_t redrawn = 0;
  for (const PixelRect& part : now.drawn.rects()) {
    const std::span<const std::uint32_t> near = now.frame.touching(part);
    const std::optional<std::size_t> hiding = lastHiding(now.frame, near, part);
    for (const std::uint32_t at : from(near, hiding ? std::max(*hiding, first) : first)) {
      if (at >= end) break;
      redrawn += areaOf(intersectionOf(shapes[at].bounds, part));
    }
  }
  return redrawn * FRAMES_TO_PAY >= making;
}

}  // namespace vorla
