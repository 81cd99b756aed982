/*
 * Measures and rasterises single characters with SDL_ttf for several threads, and remembers the
 * results. A request first looks among the known results under `_knownMutex`; if it finds none, it
 * takes a turn, during which it alone uses the typefaces, and then stores what it made.
 * `_knownMutex` is not held while a thread waits for its turn or renders, so known results stay
 * quick to reach meanwhile. Closing the fonts waits for holds, not for turns.
 */
#include "engine/render/text/Fonts.h"

#include <algorithm>
#include <unordered_map>

#include <SDL_ttf.h>
#include <fmt/core.h>

#include "engine/render/device/SdlPointers.h"
#include "engine/storage/FileSystem.h"

namespace vorla {
namespace {

struct FontFile {
  std::string_view name;
  int index;
};

constexpr int SIMPLIFIED_CHINESE = 2;

/// In the order of `Face`.
constexpr std::array<FontFile, 3> FONT_FILES{{{"fonts/text.ttc", SIMPLIFIED_CHINESE},
                                              {"fonts/text-bold.ttc", SIMPLIFIED_CHINESE},
                                              {"fonts/title.ttf", 0}}};

/// Advances come in whole pixels, so they are taken at a size at which that loses nothing.
constexpr int MEASURING_SIZE = 1000;

constexpr std::size_t MOST_GLYPH_BYTES = 2 << 20;
constexpr std::size_t MOST_PLACEMENTS = 8192;

struct Metrics {
  int left = 0;
  int top = 0;
  int advance = 0;
};

// Rows are copied one by one because a surface's pitch may exceed its width; the result has no
// such gaps.
std::vector<std::uint8_t> coverageOf(const SDL_Surface& surface) {
  std::vector<std::uint8_t> coverage(static_cast<std::size_t>(surface.w) * surface.h);
  for (int y = 0; y < surface.h; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
    std::copy_n(row, surface.w, coverage.data() + y * surface.w);
  }
  return coverage;
}

}  // namespace

// One open font, with a single current size and outline that its methods change. It has no lock of
// its own, so it is measured and rendered with only during a `Turn`.
class Fonts::Typeface {
public:
  explicit Typeface(const FontFile& file) {
    const auto path = G_Files->find(file.name);
    expect(path.has_value(), fmt::format("missing font: {}", file.name));
    _font = TTF_OpenFontIndex(path->c_str(), _pixelSize, file.index);
    expect(_font, "damaged font: " + *path);
    TTF_SetFontHinting(_font, TTF_HINTING_NONE);
  }

  Typeface(const Typeface&) = delete;
  Typeface& operator=(const Typeface&) = delete;
  ~Typeface() { TTF_CloseFont(_font); }

  bool has(char32_t character) const { return TTF_GlyphIsProvided32(_font, character) != 0; }

  float advance(char32_t character) {
    const auto [known, isNew] = _advances.try_emplace(character);
    if (isNew) {
      select(MEASURING_SIZE, 0);
      // An advance of 512 at the measuring size of 1000 is kept as 0.512, to be multiplied by any
      // font size.
      known->second = static_cast<float>(metrics(character).advance) / MEASURING_SIZE;
    }
    return known->second;
  }

  Glyph render(char32_t character, int pixelSize, int outline) {
    // This has to come before `select`, because measuring sets the outline to 0.
    const Placement place = placement(character, pixelSize);
    select(pixelSize, outline);

    // In a shaded surface, a pixel's palette index is its coverage.
    const SdlPointer<SDL_Surface> surface(
        TTF_RenderGlyph32_Shaded(_font, character, {0, 0, 0, OPAQUE}, {0, 0, 0, OPAQUE}));
    if (!surface) return {};
    // The outline widens the surface on every side, and `top` turns from upwards to downwards:
    // with an outline of 2, a placement of left 0 and top 30 gives -2 and -32.
    return {place.left - outline, -place.top - outline, surface->w, surface->h,
            coverageOf(*surface)};
  }

private:
  /// Where the surface of a rendered character lies, from the pen and the baseline.
  struct Placement {
    int left = 0;
    int top = 0;
  };

  /// The letters and their outline share it, so it is measured once for both.
  Placement placement(char32_t character, int pixelSize) {
    const std::pair key{character, pixelSize};
    if (const auto known = _placements.find(key); known != _placements.end()) return known->second;
    if (_placements.size() >= MOST_PLACEMENTS) _placements.clear();
    select(pixelSize, 0);
    const Metrics plain = metrics(character);
    // A gap between the pen and the character lies inside the surface, so a left of 3 gives 0
    // while -2 stays -2. Likewise the surface begins at the font's ascent unless the character
    // rises above it.
    return _placements[key] = {std::min(0, plain.left), std::max(TTF_FontAscent(_font), plain.top)};
  }

  void select(int pixelSize, int outline) {
    if (std::exchange(_pixelSize, pixelSize) != pixelSize) TTF_SetFontSize(_font, pixelSize);
    if (TTF_GetFontOutline(_font) != outline) TTF_SetFontOutline(_font, outline);
  }

  Metrics metrics(char32_t character) const {
    Metrics found;
    TTF_GlyphMetrics32(_font, character, &found.left, nullptr, nullptr, &found.top, &found.advance);
    return found;
  }

  TTF_Font* _font = nullptr;
  int _pixelSize = MEASURING_SIZE;
  std::unordered_map<char32_t, float> _advances;
  std::map<std::pair<char32_t, int>, Placement> _placements;
};

/// The typefaces to one thread at a time, in the order in which the threads came.
class Fonts::Turn {
public:
  // With both counters at 5, one thread takes 5 and goes ahead, and the next takes 6 and waits. A
  // thread that has a turn must not ask for another, as it would wait for itself.
  explicit Turn(Fonts& fonts) : _fonts(fonts) {
    std::unique_lock lock(_fonts._turnsMutex);
    const std::uint64_t mine = _fonts._nextTurn++;
    _fonts._turnEnded.wait(lock, [this, mine] { return _fonts._turnNow == mine; });
  }

  Turn(const Turn&) = delete;
  Turn& operator=(const Turn&) = delete;

  ~Turn() {
    {
      const std::scoped_lock lock(_fonts._turnsMutex);
      ++_fonts._turnNow;
    }
    // All are woken, because each waits for its own number and a single wake-up might reach the
    // wrong thread.
    _fonts._turnEnded.notify_all();
  }

private:
  Fonts& _fonts;
};

Fonts::Fonts() {
  expect(TTF_Init() == 0, "cannot start the font library");
}

Fonts::~Fonts() {
  std::unique_lock lock(_holdsMutex);
  _holdEnded.wait(lock, [this] { return _holds == 0; });
  // The typefaces are closed here because members are destroyed after this body, and so after
  // `TTF_Quit`.
  _typefaces = {};
  TTF_Quit();
}

float Fonts::advance(Face face, char32_t character) {
  const std::pair key{face, character};
  {
    const std::scoped_lock lock(_knownMutex);
    if (const auto known = _advances.find(key); known != _advances.end()) return known->second;
  }
  // Unlike `render`, this needs no second look after the wait, since the typeface remembers its
  // advances too.
  const Turn turn(*this);
  const float advance = typefaceFor(face, character).advance(character);
  const std::scoped_lock lock(_knownMutex);
  return _advances[key] = advance;
}

std::shared_ptr<const Glyph> Fonts::render(Face face, char32_t character, int pixelSize,
                                           int outline) {
  const std::tuple key{face, character, pixelSize, outline};
  const auto known = [this, &key]() -> std::shared_ptr<const Glyph> {
    const std::scoped_lock lock(_knownMutex);
    const auto found = _glyphs.find(key);
    return found != _glyphs.end() ? found->second : nullptr;
  };
  if (auto glyph = known()) return glyph;
  const Turn turn(*this);
  // Another thread may have rendered it while this one waited.
  if (auto glyph = known()) return glyph;
  auto glyph = std::make_shared<const Glyph>(
      typefaceFor(face, character).render(character, pixelSize, outline));
  const std::scoped_lock lock(_knownMutex);
  // A glyph that a painter still stamps stays with it.
  if (_glyphBytes > MOST_GLYPH_BYTES) {
    _glyphs.clear();
    _glyphBytes = 0;
  }
  // The limit was tested before this glyph is counted, so the total may pass it until the next new
  // glyph clears the map.
  _glyphBytes += sizeof(Glyph) + glyph->coverage.size();
  return _glyphs[key] = std::move(glyph);
}

Fonts::Hold::Hold(Fonts& fonts) : _fonts(fonts) {
  const std::scoped_lock lock(_fonts._holdsMutex);
  ++_fonts._holds;
}

Fonts::Hold::~Hold() {
  // Under the lock, so that the fonts cannot close before the call returns.
  const std::scoped_lock lock(_fonts._holdsMutex);
  --_fonts._holds;
  _fonts._holdEnded.notify_all();
}

// Call this only during a turn: no other lock guards `_typefaces`.
Fonts::Typeface& Fonts::open(Face face) {
  const auto index = static_cast<std::size_t>(face);
  if (!_typefaces[index]) _typefaces[index] = std::make_unique<Typeface>(FONT_FILES[index]);
  return *_typefaces[index];
}

Fonts::Typeface& Fonts::typefaceFor(Face face, char32_t character) {
  Typeface& wanted = open(face);
  // The bold face is not asked whether it has the character, so one that both lack is still taken
  // from it.
  return face != Face::Title || wanted.has(character) ? wanted : open(Face::Bold);
}

}  // namespace vorla
