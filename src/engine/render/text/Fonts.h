#pragma once

#include <array>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>
#include <vector>

#include "engine/core/Global.h"
#include "engine/render/text/TextStyle.h"

namespace vorla {

/// How much of each pixel a character covers, in rows from the top.
struct Glyph {
  int left = 0;  ///< from the pen
  int top = 0;   ///< from the baseline, downwards
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> coverage;
};

/// The typefaces, each opened when it is first needed. A character that the title face lacks
/// comes from the bold one. Any thread may use them: the threads take turns in the order in which
/// they came, so that the main thread never waits for more than those ahead of it.
class Fonts {
public:
  Fonts();
  ~Fonts();

  /// In multiples of the font size.
  float advance(Face face, char32_t character);

  /// With an `outline`, the band of that many pixels on either side of the character's edge.
  std::shared_ptr<const Glyph> render(Face face, char32_t character, int pixelSize, int outline);

  /// While one is held the fonts stay open: their destructor waits for every hold to end.
  class Hold {
  public:
    explicit Hold(Fonts& fonts);
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    ~Hold();

    Fonts& fonts() const { return _fonts; }

  private:
    Fonts& _fonts;
  };

private:
  class Typeface;
  class Turn;

  Typeface& open(Face face);
  Typeface& typefaceFor(Face face, char32_t character);

  std::mutex _turnsMutex;
  std::condition_variable _turnEnded;
  std::uint64_t _nextTurn = 0;
  std::uint64_t _turnNow = 0;
  std::array<std::unique_ptr<Typeface>, 3> _typefaces;

  /// Apart from the typefaces, since texts are mostly laid out and painted with what others met
  /// before.
  std::mutex _knownMutex;
  std::map<std::pair<Face, char32_t>, float> _advances;
  /// By face, character, size and outline. Clocks and counts come back to the same few.
  std::map<std::tuple<Face, char32_t, int, int>, std::shared_ptr<const Glyph>> _glyphs;
  std::size_t _glyphBytes = 0;

  std::mutex _holdsMutex;
  std::condition_variable _holdEnded;
  int _holds = 0;
};

inline Global<Fonts> G_Fonts{"G_Fonts"};

}  // namespace vorla
