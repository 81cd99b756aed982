#include "engine/render/device/Device.h"

#include <algorithm>
#include <array>
#include <vector>

#include <SDL_opengl.h>
#include <fmt/core.h>

#include "engine/core/Fault.h"
#include "engine/render/device/PartialPresent.h"
#include "engine/render/device/RasteriserThreads.h"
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
    // Nothing is drawn by depth, and a depth buffer would take as much memory as the picture.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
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

/// The most pixels that the window's frames can fill: those of the display, which it may come to
/// fill, or its own if they are more.
std::int64_t largestFramePixels(const WindowOptions& options) {
  SDL_DisplayMode display{};
  const std::int64_t own = static_cast<std::int64_t>(options.size.width) *
                           static_cast<std::int64_t>(options.size.height);
  if (SDL_GetDesktopDisplayMode(0, &display) != 0) return own;
  return std::max(own, std::int64_t{display.w} * display.h);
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

bool isOpenGl(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) == 0 && std::string_view(info.name) == "opengl";
}

/// SDL asks the driver for textures of red, green, blue and alpha, and a software rasteriser then
/// keeps their texels in that order. Its fast way to fill a rectangle from a texture takes only
/// texels in the order of the window's own pixels, blue, green, red and alpha, and so fills a pixel
/// of a copy texel on pixel in about half the time, with the same pixels. Only the driver's storage
/// changes: what SDL uploads and reads back names the same format as before. Pages keep SDL's
/// order, as that way filters a stretched picture with coarser weights, a step off in many pixels.
/// A texture drawn into keeps the order of the picture that it stands for: shapes blended into the
/// one order and into the other may come out a step apart in a few pixels.
void keepInWindowOrder(SDL_Renderer* renderer, SDL_Texture* texture) {
  using Specify =
      void (*)(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*);
  static const auto specify = reinterpret_cast<Specify>(SDL_GL_GetProcAddress("glTexImage2D"));
  int width = 0;
  int height = 0;
  if (!specify || !isOpenGl(renderer) ||
      SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) != 0 ||
      SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) {
    return;
  }
  specify(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
  SDL_GL_UnbindTexture(texture);
}

/// The vertices as triangles of a list; without a page, each vertex's colour alone.
void drawRaw(SDL_Renderer* renderer, SDL_Texture* page, std::span<const Vertex> vertices) {
  static_assert(sizeof(Pixel) == sizeof(SDL_Color));
  constexpr int STRIDE = sizeof(Vertex);
  const Vertex& first = vertices.front();
  const auto* colors = reinterpret_cast<const SDL_Color*>(&first.color);
  SDL_RenderGeometryRaw(renderer, page, &first.position.x, STRIDE, colors, STRIDE,
                        page ? &first.texel.x : nullptr, page ? STRIDE : 0,
                        static_cast<int>(vertices.size()), nullptr, 0, 0);
}

SDL_Texture* makeTarget(SDL_Renderer* renderer, Size size) {
  SDL_Texture* target =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                        static_cast<int>(size.width), static_cast<int>(size.height));
  check(target, "make a picture to draw into");
  SDL_SetTextureBlendMode(target, SDL_BLENDMODE_NONE);
  // It is only ever copied pixel on pixel, where filtering would change nothing.
  SDL_SetTextureScaleMode(target, SDL_ScaleModeNearest);
  return target;
}

/// SDL draws into a target through a framebuffer that it keeps for each size, and that goes on
/// holding the last target of that size until another is drawn into: the driver keeps a freed
/// target's memory as long. Taken off its framebuffer, the target is let go of when it is freed.
void unhook(SDL_Renderer* renderer, SDL_Texture* target, SDL_Texture* current) {
  static const auto attach = reinterpret_cast<PFNGLFRAMEBUFFERTEXTURE2DEXTPROC>(
      SDL_GL_GetProcAddress("glFramebufferTexture2DEXT"));
  if (!attach || !isOpenGl(renderer) || SDL_SetRenderTarget(renderer, target) != 0) return;
  attach(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, GL_TEXTURE_2D, 0, 0);
  SDL_SetRenderTarget(renderer, current);
}

}  // namespace

struct Device::Handles {
  VideoSystem video;
  bool hasWindow = false;
  SdlPointer<SDL_Window> window;
  SdlPointer<SDL_Renderer> renderer;
  std::unique_ptr<PartialPresent> partialPresent;  ///< if the back buffer itself is the picture
  SdlPointer<SDL_Texture> picture;                 ///< if it is not
  SdlPointer<SDL_Texture> reference;
  SdlPointer<SDL_Texture> layer;
  Size pictureSize;
  Size referenceSize;
  Size layerSize;
};

Device::Device(const std::optional<WindowOptions>& window)
    : _handles(new Handles{.video = VideoSystem(!window), .hasWindow = window.has_value()}) {
  // The driver reads it as it starts, with the window or else the renderer.
  std::optional<RasteriserThreads> pool;
  if (window) pool.emplace(largestFramePixels(*window));
  _handles->window.reset(window ? openWindow(*window)
                                : SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL));
  check(_handles->window != nullptr, "draw without a window");
  const Uint32 flags = SDL_RENDERER_ACCELERATED | (window ? SDL_RENDERER_PRESENTVSYNC : 0);
  _handles->renderer.reset(SDL_CreateRenderer(_handles->window.get(), -1, flags));
  check(_handles->renderer != nullptr, "start OpenGL");
  if (window && isOpenGl(_handles->renderer.get())) {
    _handles->partialPresent = PartialPresent::find(_handles->window.get());
  }
}

Device::~Device() = default;

Size Device::outputSize() const {
  SDL_Point size{};
  if (_handles->hasWindow) {
    SDL_GetWindowSizeInPixels(_handles->window.get(), &size.x, &size.y);
  } else {
    SDL_GetRendererOutputSize(_handles->renderer.get(), &size.x, &size.y);
  }
  return toSize(size);
}

Size Device::pointSize() const {
  SDL_Point size{};
  SDL_GetWindowSize(_handles->window.get(), &size.x, &size.y);
  return toSize(size);
}

void Device::setOutputSize(Size size) {
  if (_handles->picture && size == _handles->pictureSize) return;
  _handles->picture.reset(makeTarget(_handles->renderer.get(), size));
  _handles->pictureSize = size;
  _pictureLost = true;
  check(SDL_SetRenderTarget(_handles->renderer.get(), _handles->picture.get()) == 0,
        "draw without a window");
}

bool Device::beginPicture() {
  Handles& handles = *_handles;
  const Size size = outputSize();
  bool kept = !std::exchange(_pictureLost, false);
  if (handles.hasWindow && !handles.partialPresent &&
      (!handles.picture || size != handles.pictureSize)) {
    handles.picture.reset(makeTarget(handles.renderer.get(), size));
    kept = false;
  }
  kept = kept && size == handles.pictureSize;
  handles.pictureSize = size;
  SDL_SetRenderTarget(handles.renderer.get(), handles.picture.get());
  return kept;
}

void Device::beginReference() {
  Handles& handles = *_handles;
  if (!handles.reference || handles.referenceSize != handles.pictureSize) {
    handles.reference.reset(makeTarget(handles.renderer.get(), handles.pictureSize));
    handles.referenceSize = handles.pictureSize;
  }
  SDL_SetRenderTarget(handles.renderer.get(), handles.reference.get());
}

void Device::beginLayer() {
  Handles& handles = *_handles;
  if (!handles.layer || handles.layerSize != handles.pictureSize) {
    // The old goes first, so that the two are never held at once.
    freeLayer();
    handles.layer.reset(makeTarget(handles.renderer.get(), handles.pictureSize));
    // What the layer holds is then drawn as the window would draw it.
    if (handles.partialPresent) keepInWindowOrder(handles.renderer.get(), handles.layer.get());
    handles.layerSize = handles.pictureSize;
  }
  SDL_SetRenderTarget(handles.renderer.get(), handles.layer.get());
}

void Device::freeLayer() {
  Handles& handles = *_handles;
  if (!handles.layer) return;
  unhook(handles.renderer.get(), handles.layer.get(), handles.picture.get());
  handles.layer.reset();
  handles.layerSize = {};
  // Nor does the driver let go while the last draw read the layer, until the next draw; this one
  // reads nothing.
  const std::array<SDL_Vertex, 3> nowhere{};
  SDL_RenderGeometry(handles.renderer.get(), nullptr, nowhere.data(),
                     static_cast<int>(nowhere.size()), nullptr, 0);
  SDL_RenderFlush(handles.renderer.get());
}

std::int64_t Device::layerBytes() const {
  return _handles->layer ? bytesOf(_handles->layer.get()) : 0;
}

void Device::returnToPicture() {
  SDL_SetRenderTarget(_handles->renderer.get(), _handles->picture.get());
}

/// Each area as two triangles, which the rasteriser fills as one rectangle, texel on pixel: SDL's
/// own copy of a rectangle goes out as a strip, which it fills as two triangles, at about twice the
/// cost of each pixel. The layer is drawn unfiltered and unblended, as it was made. Each area's
/// triangles cover exactly its pixels, so that no clip parts them.
void Device::copyLayer(std::span<const PixelRect> areas) {
  if (areas.empty()) return;
  SDL_Renderer* renderer = _handles->renderer.get();
  const Size size = _handles->layerSize;
  const auto corner = [&](int x, int y) {
    const Vec2 at{static_cast<float>(x), static_cast<float>(y)};
    return Vertex{at, Pixel::of(WHITE, OPAQUE), {at.x / size.width, at.y / size.height}};
  };
  PixelRect reach;
  std::vector<Vertex> quads;
  quads.reserve(areas.size() * 6);
  for (const PixelRect& area : areas) {
    reach = unionOf(reach, area);
    const int right = area.x + area.width;
    const int bottom = area.y + area.height;
    const Vertex topLeft = corner(area.x, area.y);
    const Vertex bottomRight = corner(right, bottom);
    quads.insert(quads.end(), {topLeft, corner(right, area.y), bottomRight, topLeft, bottomRight,
                               corner(area.x, bottom)});
  }
  const SDL_Rect rect = toSdl(reach);
  SDL_RenderSetClipRect(renderer, &rect);
  drawRaw(renderer, _handles->layer.get(), quads);
}

SDL_Texture* Device::createPage(int width, int height) {
  SDL_Texture* page = SDL_CreateTexture(_handles->renderer.get(), SDL_PIXELFORMAT_RGBA32,
                                        SDL_TEXTUREACCESS_STATIC, width, height);
  check(page, "make a texture");
  SDL_SetTextureBlendMode(page, premultipliedBlending());
  _pageBytes += bytesOf(page);
  _mostPageBytes = std::max(_mostPageBytes, _pageBytes);
  return page;
}

void Device::destroyPage(SDL_Texture* page) {
  _pageBytes -= bytesOf(page);
  SDL_DestroyTexture(page);
}

void Device::upload(SDL_Texture* page, const PixelRect& slot, const Bitmap& bitmap) {
  upload(page, slot, bitmap.data(), bitmap.pitch());
}

void Device::upload(SDL_Texture* page, const PixelRect& slot, const Pixel* pixels, int pitch) {
  const SDL_Rect area = toSdl(slot);
  SDL_UpdateTexture(page, &area, pixels, pitch);
}

void Device::clear(const PixelRect& area) {
  SDL_Renderer* renderer = _handles->renderer.get();
  const SDL_Rect rect = toSdl(area);
  SDL_RenderSetClipRect(renderer, &rect);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, OPAQUE);
  SDL_RenderFillRect(renderer, &rect);
}

void Device::clip(const PixelRect& area) {
  const SDL_Rect rect = toSdl(area);
  SDL_RenderSetClipRect(_handles->renderer.get(), &rect);
}

void Device::drawTriangles(SDL_Texture* page, std::span<const Vertex> vertices, bool blended,
                           bool filtered) {
  SDL_Renderer* renderer = _handles->renderer.get();
  const SDL_BlendMode blending = blended ? premultipliedBlending() : SDL_BLENDMODE_NONE;
  if (!page) {
    SDL_SetRenderDrawBlendMode(renderer, blending);
    drawRaw(renderer, nullptr, vertices);
    return;
  }
  const SDL_ScaleMode scaling = filtered ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
  SDL_ScaleMode current = scaling;
  if (SDL_GetTextureScaleMode(page, &current) == 0 && current != scaling) {
    // The calls that wait to go out keep the filtering with which they were made.
    SDL_RenderFlush(renderer);
    SDL_SetTextureScaleMode(page, scaling);
  }
  SDL_SetTextureBlendMode(page, blending);
  drawRaw(renderer, page, vertices);
}

Bitmap Device::readBack() {
  Bitmap bitmap;
  readBack(bitmap);
  return bitmap;
}

void Device::readBack(Bitmap& into) {
  const Size size = _handles->pictureSize;
  if (into.size() != size)
    into = Bitmap(static_cast<int>(size.width), static_cast<int>(size.height));
  check(SDL_RenderReadPixels(_handles->renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, into.data(),
                             into.pitch()) == 0,
        "read the picture back");
}

void Device::present(std::span<const PixelRect> areas) {
  Handles& handles = *_handles;
  SDL_Renderer* renderer = handles.renderer.get();
  if (!handles.hasWindow || areas.empty()) return;
  if (handles.partialPresent) {
    SDL_RenderFlush(renderer);
    handles.partialPresent->show(areas, static_cast<int>(handles.pictureSize.height));
    return;
  }
  SDL_SetRenderTarget(renderer, nullptr);
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_RenderCopy(renderer, handles.picture.get(), nullptr, nullptr);
  SDL_RenderPresent(renderer);
  SDL_SetRenderTarget(renderer, handles.picture.get());
}

}  // namespace vorla
