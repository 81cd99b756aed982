#include "engine/render/device/PartialPresent.h"

#include <cstdint>
#include <limits>
#include <string_view>

#include <SDL.h>
#include <SDL_syswm.h>

namespace vorla {
namespace {

/// Each copy is a request that the program waits for the display server to carry out, about
/// 0.1 ms by the clock, where a pixel more takes about 0.8 ns: joined where they add fewer pixels
/// than this, the copies of a Niuniu round with flying chips wake the main thread 11 times a frame,
/// not 21, and the server spends a quarter less time on them.
constexpr std::int64_t PIXELS_PER_COPY = 256 * 256;

}  // namespace

std::vector<PixelRect> PartialPresent::copiesFor(std::span<const PixelRect> areas) {
  std::vector<PixelRect> copies(areas.begin(), areas.end());
  std::erase_if(copies, [](const PixelRect& area) { return isEmpty(area); });
  while (copies.size() > 1) {
    // The pair that one copy of both costs least more to copy than the two.
    std::int64_t least = std::numeric_limits<std::int64_t>::max();
    std::size_t first = 0;
    std::size_t second = 1;
    for (std::size_t one = 0; one < copies.size(); ++one) {
      for (std::size_t other = one + 1; other < copies.size(); ++other) {
        const std::int64_t more = areaOf(unionOf(copies[one], copies[other])) -
                                  areaOf(copies[one]) - areaOf(copies[other]);
        if (more < least) {
          least = more;
          first = one;
          second = other;
        }
      }
    }
    if (least > PIXELS_PER_COPY) break;
    copies[first] = unionOf(copies[first], copies[second]);
    copies.erase(copies.begin() + static_cast<std::ptrdiff_t>(second));
  }
  return copies;
}

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

constexpr std::string_view COPY_EXTENSION = "GLX_MESA_copy_sub_buffer";

bool listsWord(std::string_view list, std::string_view word) {
  for (std::size_t start = 0; start < list.size();) {
    const std::size_t end = std::min(list.find(' ', start), list.size());
    if (list.substr(start, end - start) == word) return true;
    start = end + 1;
  }
  return false;
}

}  // namespace

struct PartialPresent::Calls {
  using Copy = void (*)(Display*, ::Window, int, int, int, int);
  Display* display;
  ::Window window;
  Copy copy;
};

std::unique_ptr<PartialPresent> PartialPresent::find(SDL_Window* window) {
  using Extensions = const char* (*)(Display*, int);
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
    return nullptr;
  }
  const auto extensions =
      reinterpret_cast<Extensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
  const auto copy = reinterpret_cast<Calls::Copy>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
  Display* display = info.info.x11.display;
  if (!extensions || !copy) return nullptr;
  const char* offered = extensions(display, DefaultScreen(display));
  if (!offered || !listsWord(offered, COPY_EXTENSION)) return nullptr;
  return std::unique_ptr<PartialPresent>(
      new PartialPresent(std::make_unique<Calls>(Calls{display, info.info.x11.window, copy})));
}

void PartialPresent::show(std::span<const PixelRect> areas, int height) const {
  for (const PixelRect& area : copiesFor(areas)) {
    _calls->copy(_calls->display, _calls->window, area.x, height - area.y - area.height, area.width,
                 area.height);
  }
}

#else

struct PartialPresent::Calls {};

std::unique_ptr<PartialPresent> PartialPresent::find(SDL_Window* /*window*/) {
  return nullptr;
}

void PartialPresent::show(std::span<const PixelRect> /*areas*/, int /*height*/) const {}

#endif

PartialPresent::PartialPresent(std::unique_ptr<Calls> calls) : _calls(std::move(calls)) {}

PartialPresent::~PartialPresent() = default;

}  // namespace vorla
