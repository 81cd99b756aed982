#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/damage/DrawList.h"
#include "engine/render/damage/Region.h"

namespace vorla {

/// Where the drawing of a part starts: at the shape `first`, over what lies beneath it there.
struct PartStart {
  enum class Under { Nothing, Layer, Black };
  std::size_t first = 0;
  Under under = Under::Nothing;

  PartStart withLayer() const { return {first, under == Under::Black ? Under::Layer : under}; }
};

/// From the last shape at or above `floor` that hides all of the part, or from `floor` over what
/// lies beneath.
PartStart startOver(const DrawList& list, std::size_t floor, const PixelRect& part);

/// The pixels filled: a copy or a clear where it starts from one, and the shapes of `frame` from
/// there.
std::int64_t costOf(const DrawList& frame, const PartStart& start, const PixelRect& part);

/// Draws the layer's pixels for it, on the picture that holds them.
class LayerPainter {
public:
  LayerPainter() = default;
  LayerPainter(const LayerPainter&) = delete;
  LayerPainter& operator=(const LayerPainter&) = delete;
  virtual ~LayerPainter() = default;

  /// All of `shapes`, over black.
  virtual void paintLayer(const DrawList& shapes) = 0;
  /// The shapes of `list` from `first` to `end`, over what the layer shows.
  virtual void paintOnLayer(const DrawList& list, std::size_t first, std::size_t end) = 0;
  /// In each of `parts`, everything of `shapes` that shows there.
  virtual void repaintLayer(const DrawList& shapes, const Region& parts) = 0;
};

/// What goes into the layer of what lies still: the first shapes of the frame, up to one that
/// covers the window, drawn once by themselves: the backdrop, the felt, a box's dimming and what
/// lies between them; or all that lies still beneath what moves, where much does. While frames
/// begin with the same shapes, a part of the window starts from a copy of the layer.
class StillLayer {
public:
  /// Once the frame's changes from the last are known and are to be drawn, keeps, updates, makes
  /// or pays towards the layer, which `painter` draws.
  void follow(const DrawList& frame, const DrawList& last, const Region& drawn,
              LayerPainter& painter);

  /// Where a part of `frame` starts: from the layer, if the shapes that it holds there are the
  /// first that the frame draws there.
  PartStart startOf(const DrawList& frame, const PixelRect& part) const;

  /// The picture was lost, and with it what the layer held and what frames paid towards one.
  void reset();
  /// The screen that it holds goes.
  void forget();

  const DrawList& shapes() const { return _shapes; }
  /// How many times frames have drawn into it, in all.
  std::int64_t passes() const { return _passes; }

private:
  /// What the frame being followed gives.
  struct Now {
    const DrawList& frame;
    const DrawList& last;
    const Region& drawn;
    LayerPainter& painter;

    const PixelRect& window() const { return drawn.window(); }
  };

  void keep(const Now& now, std::size_t unchanged);
  void credit(const Now& now);
  void make(const Now& now, std::size_t end);
  void paint(const Now& now);
  bool update(const Now& now, std::size_t unchanged);
  bool paysToTakeIn(const Now& now, std::size_t first, std::size_t end);
  void takeIn(const Now& now, std::size_t first, std::size_t end);
  std::size_t reachOfTop(const DrawList& frame, std::size_t from) const;
  bool paysToLayer(const Now& now, std::size_t first, std::size_t end) const;

  DrawList _shapes;
  bool _matches = false;
  /// Where the layer was last drawn anew beneath its top; empty after a frame that did not.
  Region _changed;
  /// The pixels that frames have filled since the layer was made beyond what they would have
  /// with a layer of what lay still beneath their changes.
  std::int64_t _credit = 0;
  /// A layer made so that leaves out shapes that moved is never drawn anew in part.
  bool _byCredit = false;
  /// The pixels that frames have drawn anew of the shapes that came to rest on the layer since it
  /// last took such shapes in.
  std::int64_t _restingCredit = 0;
  std::int64_t _passes = 0;
  std::vector<std::size_t> _partsChanged;
  std::vector<bool> _moved;
  std::vector<std::size_t> _places;
};

}  // namespace vorla
