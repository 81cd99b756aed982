#include "engine/render/device/Device.h"

#include <fmt/core.h>

#include "engine/core/Fault.h"
#include "engine/render/device/SdlPointers.h"

namespace vorla {
namespace {

constexpr const char* WINDOWLESS_DRIVER = "offscreen";
constexpr int SMALLEST_WIDTH = 320;
constexpr int SMALLEST_HEIGHT = 180;

void check(bool succeeded, std::string_view attempt) {
  if (!succeeded) throw Fault(fmt::format("cannot {}: {}", attempt, SDL_GetError()));
}

class VideoSystem {
public:
  explicit VideoSystem(bool windowless) {
    if (windowless) {
      SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, WINDOWLESS_DRIVER, SDL_HINT_OVERRIDE);
      SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY")) {
      // Wayland cannot be there, and its library would complain on the terminal if it were tried.
      SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,kmsdrm", SDL_HINT_DEFAULT);
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    check(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, "open the display");
  }

  VideoSystem(const VideoSystem&) = delete;
  VideoSystem& operator=(const VideoSystem&) = delete;
  ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

/// Finding no display, SDL falls back on a driver that shows nothing, without saying so.
bool fellBackOnNoDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return !SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == WINDOWLESS_DRIVER || driver == "dummy");
}

SDL_Window* openWindow(const WindowOptions& options) {
  expect(!fellBackOnNoDisplay(), "no display was found: set DISPLAY or WAYLAND_DISPLAY");
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_Window* window = SDL_CreateWindow(
      options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
      static_cast<int>(options.size.width), static_cast<int>(options.size.height), flags);
  check(window, "open a window");
  SDL_SetWindowMinimumSize(window, SMALLEST_WIDTH, SMALLEST_HEIGHT);
  return window;
}

SDL_BlendMode premultipliedBlending() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

std::int64_t bytesOf(SDL_Texture* page) {
  int width = 0;
  int height = 0;
  SDL_QueryTexture(page, nullptr, nullptr, &width, &height);
  return std::int64_t{width} * height * static_cast<int>(sizeof(Pixel));
}

SDL_Rect toSdl(const PixelRect& rect) {
  return {rect.x, rect.y, rect.width, rect.height};
}

Size toSize(SDL_Point size) {
  return {static_cast<float>(size.x), static_cast<float>(size.y)};
}

}  // namespace

struct Device::Handles {
  VideoSystem video;
  SdlPointer<SDL_Window> window;
  SdlPointer<SDL_Renderer> renderer;
  SdlPointer<SDL_Texture> target;  ///< stands in for the window when there is none
};

Device::Device(const std::optional<WindowOptions>& window)
    : _handles(new Handles{VideoSystem(!window)}) {
  _handles->window.reset(window ? openWindow(*window)
                                : SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL));
  check(_handles->window != nullptr, "draw without a window");
  const Uint32 flags = SDL_RENDERER_ACCELERATED | (window ? SDL_RENDERER_PRESENTVSYNC : 0);
  _handles->renderer.reset(SDL_CreateRenderer(_handles->window.get(), -1, flags));
  check(_handles->renderer != nullptr, "start OpenGL");
}

Device::~Device() = default;

Size Device::outputSize() const {
  SDL_Point size{};
  SDL_GetRendererOutputSize(_handles->renderer.get(), &size.x, &size.y);
  return toSize(size);
}

Size Device::pointSize() const {
  SDL_Point size{};
  SDL_GetWindowSize(_handles->window.get(), &size.x, &size.y);
  return toSize(size);
}

void Device::setOutputSize(Size size) {
  if (_handles->target && size == outputSize()) return;
  SDL_Renderer* renderer = _handles->renderer.get();
  _handles->target.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                           SDL_TEXTUREACCESS_TARGET, static_cast<int>(size.width),
                                           static_cast<int>(size.height)));
  check(_handles->target && SDL_SetRenderTarget(renderer, _handles->target.get()) == 0,
        "draw without a window");
}

SDL_Texture* Device::createPage(int width, int height) {
  SDL_Texture* page = SDL_CreateTexture(_handles->renderer.get(), SDL_PIXELFORMAT_RGBA32,
                                        SDL_TEXTUREACCESS_STATIC, width, height);
  check(page, "make a texture");
  SDL_SetTextureBlendMode(page, premultipliedBlending());
  _pageBytes += bytesOf(page);
  return page;
}

void Device::destroyPage(SDL_Texture* page) {
  _pageBytes -= bytesOf(page);
  SDL_DestroyTexture(page);
}

void Device::upload(SDL_Texture* page, const PixelRect& slot, const Bitmap& bitmap) {
  const SDL_Rect area = toSdl(slot);
  SDL_UpdateTexture(page, &area, bitmap.data(), bitmap.pitch());
}

void Device::clear() {
  SDL_SetRenderDrawColor(_handles->renderer.get(), 0, 0, 0, OPAQUE);
  SDL_RenderClear(_handles->renderer.get());
}

void Device::clip(const PixelRect& area) {
  const SDL_Rect rect = toSdl(area);
  SDL_RenderSetClipRect(_handles->renderer.get(), &rect);
}

void Device::drawTriangles(SDL_Texture* page, std::span<const Vertex> vertices) {
  static_assert(sizeof(Pixel) == sizeof(SDL_Color));
  constexpr int STRIDE = sizeof(Vertex);
  const Vertex& first = vertices.front();
  SDL_RenderGeometryRaw(_handles->renderer.get(), page, &first.position.x, STRIDE,
                        reinterpret_cast<const SDL_Color*>(&first.color), STRIDE, &first.texel.x,
                        STRIDE, static_cast<int>(vertices.size()), nullptr, 0, 0);
}

Bitmap Device::readBack() {
  const Size size = outputSize();
  Bitmap bitmap(static_cast<int>(size.width), static_cast<int>(size.height));
  check(SDL_RenderReadPixels(_handles->renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32,
                             bitmap.data(), bitmap.pitch()) == 0,
        "read the picture back");
  return bitmap;
}

void Device::present() {
  SDL_RenderPresent(_handles->renderer.get());
}

}  // namespace vorla
