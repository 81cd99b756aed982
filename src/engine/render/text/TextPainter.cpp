#include "engine/render/text/TextPainter.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>

#include "engine/render/picture/ColorMix.h"
#include "engine/render/picture/DecodingThreads.h"
#include "engine/render/text/Fonts.h"

namespace vorla {
namespace {

/// Apart from the pictures' threads, so that a picture is never decoded behind texts; two, since
/// the glyphs that they render come from the typefaces in turn.
constexpr unsigned PAINTING_THREADS = 2;

DecodingThreads& paintingThreads() {
  static DecodingThreads threads(PAINTING_THREADS);
  return threads;
}

/// The pixels painted ahead that nobody has taken yet. Past this, the threads wait for drawing
/// to take some, so that a whole screen of texts never lies painted beside its textures.
constexpr std::int64_t MOST_UNTAKEN_BYTES = 1 << 20;
constexpr std::chrono::milliseconds LOOK_AGAIN{4};

class Untaken {
public:
  /// False if `stillWanted` ends first.
  template <class Wanted>
  bool waitForRoom(const Wanted& stillWanted) {
    for (;;) {
      {
        std::unique_lock lock(_mutex);
        if (_bytes < MOST_UNTAKEN_BYTES) return true;
        // A text that was let go frees no room, so the wait looks again now and then.
        _taken.wait_for(lock, LOOK_AGAIN);
        if (_bytes < MOST_UNTAKEN_BYTES) return true;
      }
      if (!stillWanted()) return false;
    }
  }

  void add(std::int64_t bytes) {
    const std::scoped_lock lock(_mutex);
    _bytes += bytes;
  }

  void remove(std::int64_t bytes) {
    {
      const std::scoped_lock lock(_mutex);
      _bytes -= bytes;
    }
    _taken.notify_all();
  }

private:
  std::mutex _mutex;
  std::condition_variable _taken;
  std::int64_t _bytes = 0;
};

Untaken& untaken() {
  static Untaken bytes;
  return bytes;
}

std::int64_t bytesOf(const Bitmap& bitmap) {
  return std::int64_t{bitmap.pitch()} * bitmap.height();
}

/// In multiples of the font size.
constexpr float BASELINE_BELOW_MIDDLE = 0.38F;
constexpr float OVERHANG = 0.12F;

int rounded(float value) {
  return static_cast<int>(std::lround(value));
}

Color gradientAt(const std::vector<Color>& stops, float fraction) {
  const float position = std::clamp(fraction, 0.0F, 1.0F) * static_cast<float>(stops.size() - 1);
  const auto index = static_cast<std::size_t>(position);
  return mix(stops[index], stops[std::min(index + 1, stops.size() - 1)],
             position - std::floor(position));
}

class Painter {
public:
  Painter(Fonts& fonts, const TextLayout& layout, const TextStyle& style, float scale)
      : _fonts(fonts),
        _layout(layout),
        _style(style),
        _scale(scale),
        _margin(textMargin(layout, style, scale)),
        _bitmap(rounded(layout.size.width * scale) + 2 * _margin,
                rounded(layout.size.height * scale) + 2 * _margin) {}

  Bitmap paint() && {
    if (_style.outline > 0) {
      renderLetters();
      paintLines(std::max(1, rounded(_style.outline * _scale)), {_style.outlineColor});
      _bitmap.fade(_style.outlineOpacity);
    }
    paintLines(0, _style.gradient.empty() ? std::vector{_style.color} : _style.gradient);
    return std::move(_bitmap);
  }

private:
  float pixelSize() const { return std::max(1.0F, _layout.fontSize * _scale); }

  /// Ahead of the outline, so that the font need not switch between the two for every letter.
  void renderLetters() const {
    for (const TextLayout::Line& line : _layout.lines) {
      for (const char32_t character : line.characters) {
        _fonts.render(_style.face, character, rounded(pixelSize()), 0);
      }
    }
  }

  void paintLines(int outline, const std::vector<Color>& colors) {
    const float lineHeight = _layout.fontSize * _style.lineHeight;
    float baseline = lineHeight / 2 + _layout.fontSize * BASELINE_BELOW_MIDDLE;
    for (const TextLayout::Line& line : _layout.lines) {
      float pen = alignedOffset(_style.align, _layout.size.width - line.width);
      for (const char32_t character : line.characters) {
        stamp(*_fonts.render(_style.face, character, rounded(pixelSize()), outline),
              _margin + rounded(pen * _scale), _margin + rounded(baseline * _scale), colors);
        pen += advanceOf(_fonts, character, _style, _layout.fontSize);
      }
      baseline += lineHeight;
    }
  }

  void stamp(const Glyph& glyph, int pen, int baseline, const std::vector<Color>& colors) {
    const int left = pen + glyph.left;
    const int top = baseline + glyph.top;
    for (int y = std::max(0, -top); y < std::min(glyph.height, _bitmap.height() - top); ++y) {
      const float belowBaseline = static_cast<float>(glyph.top + y) / pixelSize();
      const Color color = gradientAt(colors, 0.5F + BASELINE_BELOW_MIDDLE + belowBaseline);
      for (int x = std::max(0, -left); x < std::min(glyph.width, _bitmap.width() - left); ++x) {
        const int coverage = glyph.coverage[y * glyph.width + x];
        if (coverage == 0) continue;
        Pixel& pixel = _bitmap.at(left + x, top + y);
        pixel = Pixel::of(color, coverage).over(pixel);
      }
    }
  }

  Fonts& _fonts;
  const TextLayout& _layout;
  const TextStyle& _style;
  float _scale;
  int _margin;
  Bitmap _bitmap;
};

}  // namespace

int textMargin(const TextLayout& layout, const TextStyle& style, float scale) {
  return rounded((style.outline + layout.fontSize * OVERHANG) * scale) + 1;
}

Bitmap paintText(const TextLayout& layout, const TextStyle& style, float scale) {
  return Painter(*G_Fonts, layout, style, scale).paint();
}

struct TextPaintedAhead::Job {
  enum class State { Waiting, Painting, Painted, Failed, Dropped };

  Job() = default;
  Job(const Job&) = delete;
  Job& operator=(const Job&) = delete;
  ~Job() {
    if (counted > 0) untaken().remove(counted);
  }

  void paintAhead() {
    const auto waiting = [this] {
      const std::scoped_lock lock(mutex);
      return state == State::Waiting;
    };
    if (untaken().waitForRoom(waiting)) paint(/*ahead=*/true);
  }

  /// On whichever thread comes first; false if another came before.
  bool paint(bool ahead = false) {
    {
      const std::scoped_lock lock(mutex);
      if (state != State::Waiting) return false;
      state = State::Painting;
    }
    std::optional<Bitmap> painted;
    try {
      painted = Painter(hold->fonts(), layout, style, scale).paint();
    } catch (...) {
      // Painted again by the taker, where a fault is reported as any other.
      painted.reset();
    }
    const Coverage measured = painted ? Coverage::of(*painted) : Coverage{};
    const std::scoped_lock lock(mutex);
    hold.reset();
    pixels = std::move(painted);
    coverage = measured;
    state = pixels ? State::Painted : State::Failed;
    if (ahead && pixels) {
      counted = bytesOf(*pixels);
      untaken().add(counted);
    }
    done.notify_all();
    return true;
  }

  /// Also frees what was painted and not taken.
  void drop() {
    const std::scoped_lock lock(mutex);
    if (state == State::Waiting) {
      state = State::Dropped;
      hold.reset();
    } else if (state == State::Painted && counted > 0) {
      untaken().remove(std::exchange(counted, 0));
      pixels.reset();
    }
  }

  Painted take() {
    paint();
    std::unique_lock lock(mutex);
    done.wait(lock, [this] { return state != State::Painting; });
    if (state == State::Painted) {
      if (counted > 0) untaken().remove(std::exchange(counted, 0));
      return {std::move(*pixels), coverage};
    }
    lock.unlock();
    Bitmap painted = paintText(layout, style, scale);
    const Coverage measured = Coverage::of(painted);
    return {std::move(painted), measured};
  }

  TextLayout layout;
  TextStyle style;
  float scale = 0;
  /// Until the job is painted or dropped.
  std::unique_ptr<Fonts::Hold> hold;

  std::mutex mutex;
  std::condition_variable done;
  State state = State::Waiting;
  std::optional<Bitmap> pixels;
  Coverage coverage;
  /// Of the pixels, while they wait for the taker.
  std::int64_t counted = 0;
};

TextPaintedAhead::TextPaintedAhead(TextLayout layout, TextStyle style, float scale)
    : _scale(scale), _job(std::make_shared<Job>()) {
  _job->layout = std::move(layout);
  _job->style = std::move(style);
  _job->scale = scale;
  _job->hold = std::make_unique<Fonts::Hold>(*G_Fonts);
  paintingThreads().run<void>([job = _job] { job->paintAhead(); });
}

TextPaintedAhead::~TextPaintedAhead() {
  _job->drop();
}

TextPaintedAhead::Painted TextPaintedAhead::take() {
  return _job->take();
}

}  // namespace vorla
