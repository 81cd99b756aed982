#include "engine/render/device/PartialPresent.h"

#include <string_view>

#include <SDL.h>
#include <SDL_syswm.h>

namespace vorla {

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
  for (const PixelRect& area : areas) {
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
