#pragma once

#include <memory>

#include "engine/render/picture/Bitmap.h"
#include "engine/render/text/TextLayout.h"

namespace vorla {

/// The pixels all round a painted text that leave room for outlines and slanted letters.
int textMargin(const TextLayout& layout, const TextStyle& style, float scale);

/// Rasterises a text at `scale` pixels to the design unit.
Bitmap paintText(const TextLayout& layout, const TextStyle& style, float scale);

/// A text painted on the decoding threads, so that the main thread goes on building and drawing
/// meanwhile. Whoever wants the pixels first paints them: the taker itself, while no thread has
/// begun. A text that nobody will take any longer is not painted at all.
class TextPaintedAhead {
public:
  TextPaintedAhead(TextLayout layout, TextStyle style, float scale);
  TextPaintedAhead(const TextPaintedAhead&) = delete;
  TextPaintedAhead& operator=(const TextPaintedAhead&) = delete;
  ~TextPaintedAhead();

  float scale() const { return _scale; }

  struct Painted {
    Bitmap pixels;
    Coverage coverage;
  };

  /// The pixels, once, measured by whoever painted them.
  Painted take();

private:
  struct Job;

  float _scale;
  std::shared_ptr<Job> _job;
};

}  // namespace vorla
