#pragma once

#include <functional>
#include <future>
#include <memory>
#include <string>

#include "engine/render/picture/Bitmap.h"
#include "engine/render/picture/Frame.h"

namespace vorla {

class Canvas;
class Texture;

/// A picture whose size is known at once, and whose pixels are fetched when it is first drawn.
class Picture {
public:
  using Source = std::function<std::optional<Bitmap>()>;

  /// If the source of a picture with a `file` fails, that is reported as a fault.
  Picture(Size size, Source source, std::string file = {});

  /// `frame` stretched to the size of `mask` and cut to its outline.
  static std::shared_ptr<Picture> masked(const Frame& frame, const Frame& mask);

  Size size() const { return _size; }

  /// Makes both textures from one decoding. It suits a sheet, whose frames show at all sizes.
  /// Before `prefetch`, the other thread halves it too.
  void loadBothSizesAtOnce() { _loadsBothSizes = true; }

  /// Runs the source on another thread from now on, so that the first draw has less to wait for.
  void prefetch();

  /// For a picture that shows whole on the screen beneath a box being built, or a large one that
  /// showed whole on the screen that goes, up to the size of a burst of rays: decodes its half
  /// size on another thread, as the box may well grow in and show it small at first, and its
  /// first small draw would decode it whole on this one. True if it was sent.
  bool prefetchForAnotherDraw();

  /// As a screen goes: what comes next may show the picture at any size, or not at all.
  void forgetShowingWhole() { _showsWhole = false; }

  /// Transparent when the source fails.
  Bitmap pixels();
  const Texture& texture(Canvas& canvas);

  /// At half the size, for where the picture shows so small that filtering would skip pixels.
  const Texture& reducedTexture(Canvas& canvas);

  /// True when it holds no pixels but a small room in the atlas.
  bool holdsOnlyRoomInTheAtlas() const;

  /// Decoded, or being decoded, ahead of a first draw, at the size asked, that has not come yet.
  bool waitsForFirstDraw() const;

  /// Lets go of the pixels decoded ahead of a first draw that has not come: they are decoded
  /// again if it ever does.
  void letGoOfPixelsAhead();

private:
  struct Pixels {
    std::optional<Bitmap> whole;
    std::optional<Bitmap> halved;
    /// Of each, where it was decoded or halved ahead: finding it reads every pixel.
    std::optional<Coverage> wholeCoverage;
    std::optional<Coverage> halvedCoverage;
  };

  Bitmap checked(std::optional<Bitmap> bitmap) const;
  void prefetch(bool onlyHalved);
  void load(Canvas& canvas, bool reduced);

  Size _size;
  Source _source;
  std::string _file;
  std::future<Pixels> _prefetched;
  /// The pixels on their way are only those of the half size.
  bool _prefetchesOnlyHalved = false;
  bool _showsWhole = false;
  bool _loadsBothSizes = false;
  std::shared_ptr<Texture> _texture;
  std::shared_ptr<Texture> _reducedTexture;
};

}  // namespace vorla
