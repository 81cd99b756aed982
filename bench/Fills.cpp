// What one filled pixel costs, by the kind of draw and how it is set up: the copy of a layer, a
// picture drawn opaque, blended, tinted, faded or stretched, and a shape without a picture. Each
// kind fills the window in rectangles of a given size, each clipped to itself as a changed
// rectangle is, and the figure is the processor time of the whole process, every thread, and of
// the main thread alone, per pixel filled.
//
//   bench_fills [kind...] [page=abgr|argb] [target=window|abgr|argb] [filter=linear|nearest]
//               [storage=sdl|bgra] [targets=sdl|bgra] [part=WIDTHxHEIGHT] [frames=N]
//               [clip=on|off] [save=FOLDER]
//
// The kinds: copy (the layer by SDL's copy), layergeometry (the layer as two triangles), pagecopy,
// opaque, blended, tinted, faded, stretched, stretchedblended, plain, plainblended, plainramp and
// fadedramp. `save` keeps each kind's last frame as raw pixels, to compare set-ups pixel for pixel.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <SDL.h>
#include <SDL_opengl.h>

namespace {

constexpr int WIDTH = 1920;
constexpr int HEIGHT = 1080;
/// Whether the driver keeps the texels of pages and targets, or of targets only, in the order of
/// the window's pixels rather than in the order that SDL names.
bool bgraStorage = false;
bool bgraTargets = false;

struct Options {
  std::vector<std::string> kinds;
  Uint32 pageFormat = SDL_PIXELFORMAT_ABGR8888;
  std::string target = "window";
  Uint32 targetFormat = SDL_PIXELFORMAT_ABGR8888;
  SDL_ScaleMode filter = SDL_ScaleModeLinear;
  int partWidth = 256;
  int partHeight = 256;
  int frames = 30;
  bool clip = true;
  std::string save;  ///< a folder into which each kind's last frame is read back
};

Uint32 formatNamed(std::string_view name) {
  return name == "argb" ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_ABGR8888;
}

Options parse(int argc, char** argv) {
  Options options;
  for (int at = 1; at < argc; ++at) {
    const std::string_view word = argv[at];
    const auto equals = word.find('=');
    if (equals == std::string_view::npos) {
      options.kinds.emplace_back(word);
      continue;
    }
    const std::string_view key = word.substr(0, equals);
    const std::string value(word.substr(equals + 1));
    if (key == "page") options.pageFormat = formatNamed(value);
    if (key == "target") {
      options.target = value;
      options.targetFormat = formatNamed(value);
    }
    if (key == "filter")
      options.filter = value == "nearest" ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
    if (key == "part") std::sscanf(value.c_str(), "%dx%d", &options.partWidth, &options.partHeight);
    if (key == "frames") options.frames = std::atoi(value.c_str());
    if (key == "clip") options.clip = value != "off";
    if (key == "storage") bgraStorage = value == "bgra";
    if (key == "save") options.save = value;
    if (key == "targets") bgraTargets = value == "bgra";
  }
  if (options.kinds.empty()) {
    options.kinds = {"copy",  "opaque", "blended",      "tinted",
                     "faded", "plain",  "plainblended", "stretched"};
  }
  return options;
}

using TexImage = void (*)(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum,
                          const void*);

/// Asks the driver to keep the texture's texels in blue-green-red-alpha order, which it may
/// otherwise choose by the format that SDL names.
void keepInBgra(SDL_Texture* texture, int width, int height) {
  static const auto texImage = reinterpret_cast<TexImage>(SDL_GL_GetProcAddress("glTexImage2D"));
  if (SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) return;
  texImage(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
  SDL_GL_UnbindTexture(texture);
}

double threadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double processSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

SDL_BlendMode premultiplied() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

/// A picture of the window's size with some pattern, opaque or half clear, premultiplied.
SDL_Texture* makePage(SDL_Renderer* renderer, Uint32 format, bool opaque) {
  SDL_Texture* page = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, WIDTH, HEIGHT);
  if (bgraStorage) keepInBgra(page, WIDTH, HEIGHT);
  std::vector<Uint8> pixels(static_cast<std::size_t>(WIDTH) * HEIGHT * 4);
  for (int y = 0; y < HEIGHT; ++y) {
    for (int x = 0; x < WIDTH; ++x) {
      Uint8* pixel = &pixels[(static_cast<std::size_t>(y) * WIDTH + x) * 4];
      const Uint8 alpha = opaque ? 255 : static_cast<Uint8>((x + y) % 256);
      pixel[0] = static_cast<Uint8>(x * alpha / 255 % 256 * alpha / 255);
      pixel[1] = static_cast<Uint8>(y % 256 * alpha / 255);
      pixel[2] = static_cast<Uint8>((x ^ y) % 256 * alpha / 255);
      pixel[3] = alpha;
    }
  }
  SDL_UpdateTexture(page, nullptr, pixels.data(), WIDTH * 4);
  return page;
}

struct Scene {
  SDL_Renderer* renderer;
  SDL_Texture* opaquePage;
  SDL_Texture* clearPage;
  SDL_Texture* layer;
  const Options& options;
};

void addQuad(std::vector<SDL_Vertex>& vertices, SDL_FRect at, SDL_FRect from, SDL_Color color) {
  const auto corner = [&](float fx, float fy) {
    return SDL_Vertex{{at.x + fx * at.w, at.y + fy * at.h},
                      color,
                      {(from.x + fx * from.w) / WIDTH, (from.y + fy * from.h) / HEIGHT}};
  };
  const SDL_Vertex a = corner(0, 0);
  const SDL_Vertex b = corner(1, 0);
  const SDL_Vertex c = corner(1, 1);
  const SDL_Vertex d = corner(0, 1);
  vertices.insert(vertices.end(), {a, b, c, a, c, d});
}

/// One frame of a kind: every part of the window, each drawn on its own clip. The pixels filled.
std::int64_t drawFrame(const Scene& scene, std::string_view kind) {
  SDL_Renderer* renderer = scene.renderer;
  const Options& options = scene.options;
  std::int64_t filled = 0;
  std::vector<SDL_Vertex> vertices;
  for (int y = 0; y + options.partHeight <= HEIGHT; y += options.partHeight) {
    for (int x = 0; x + options.partWidth <= WIDTH; x += options.partWidth) {
      const SDL_Rect part{x, y, options.partWidth, options.partHeight};
      filled += std::int64_t{part.w} * part.h;
      if (options.clip) {
        SDL_RenderSetClipRect(renderer, &part);
      } else {
        SDL_RenderSetClipRect(renderer, nullptr);
      }
      const SDL_FRect at{static_cast<float>(x), static_cast<float>(y), static_cast<float>(part.w),
                         static_cast<float>(part.h)};
      vertices.clear();
      if (kind == "copy" || kind == "pagecopy") {
        SDL_RenderCopy(renderer, kind == "copy" ? scene.layer : scene.opaquePage, &part, &part);
        continue;
      }
      SDL_Texture* page = nullptr;
      SDL_Color color{255, 255, 255, 255};
      bool blended = false;
      SDL_FRect from = at;
      if (kind == "opaque") page = scene.opaquePage;
      if (kind == "layergeometry") page = scene.layer;
      if (kind == "stretched") {
        page = scene.opaquePage;
        from = {at.x / 1.5F, at.y / 1.5F, at.w / 1.5F, at.h / 1.5F};
      }
      if (kind == "stretchedblended") {
        page = scene.clearPage;
        from = {at.x / 1.5F, at.y / 1.5F, at.w / 1.5F, at.h / 1.5F};
        blended = true;
      }
      if (kind == "blended") {
        page = scene.clearPage;
        blended = true;
      }
      if (kind == "tinted") {
        page = scene.opaquePage;
        color = {200, 180, 255, 255};
      }
      if (kind == "faded") {
        page = scene.clearPage;
        color = {128, 128, 128, 128};
        blended = true;
      }
      if (kind == "plain") color = {30, 90, 60, 255};
      if (kind == "plainramp" || kind == "fadedramp") {
        const auto alpha = static_cast<Uint8>((x / 8 + y / 4) % 256);
        const auto premultiply = [alpha](int value) {
          return static_cast<Uint8>(value * alpha / 255);
        };
        color = {premultiply(x % 256), premultiply(y % 256), premultiply((x + y) % 256), alpha};
        blended = true;
        if (kind == "fadedramp") page = scene.clearPage;
      }
      if (kind == "plainblended") {
        color = {0, 0, 0, 128};
        blended = true;
      }
      addQuad(vertices, at, from, color);
      const SDL_BlendMode blending = blended ? premultiplied() : SDL_BLENDMODE_NONE;
      if (page) {
        SDL_SetTextureBlendMode(page, blending);
        SDL_SetTextureScaleMode(page, options.filter);
      } else {
        SDL_SetRenderDrawBlendMode(renderer, blending);
      }
      SDL_RenderGeometry(renderer, page, vertices.data(), static_cast<int>(vertices.size()),
                         nullptr, 0);
    }
  }
  return filled;
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = parse(argc, argv);
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return EXIT_FAILURE;
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_Window* window = SDL_CreateWindow("Fills", 0, 0, WIDTH, HEIGHT, SDL_WINDOW_OPENGL);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!window || !renderer) return EXIT_FAILURE;
  const auto finish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));

  SDL_Texture* layer =
      SDL_CreateTexture(renderer, options.targetFormat, SDL_TEXTUREACCESS_TARGET, WIDTH, HEIGHT);
  if (bgraStorage || bgraTargets) keepInBgra(layer, WIDTH, HEIGHT);
  SDL_SetTextureBlendMode(layer, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(layer, options.filter);
  SDL_Texture* picture = nullptr;
  if (options.target != "window") {
    picture =
        SDL_CreateTexture(renderer, options.targetFormat, SDL_TEXTUREACCESS_TARGET, WIDTH, HEIGHT);
    if (bgraStorage || bgraTargets) keepInBgra(picture, WIDTH, HEIGHT);
  }
  const Scene scene{renderer, makePage(renderer, options.pageFormat, true),
                    makePage(renderer, options.pageFormat, false), layer, options};
  // The layer holds a picture, as it would.
  SDL_SetRenderTarget(renderer, layer);
  SDL_SetTextureBlendMode(scene.opaquePage, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer, scene.opaquePage, nullptr, nullptr);
  SDL_SetRenderTarget(renderer, picture);
  SDL_RenderFlush(renderer);
  finish();

  for (const std::string& kind : options.kinds) {
    // A first frame compiles what the kind needs.
    drawFrame(scene, kind);
    SDL_RenderFlush(renderer);
    finish();
    const double cpu = processSeconds();
    const double main = threadSeconds();
    const auto wall = std::chrono::steady_clock::now();
    std::int64_t filled = 0;
    for (int frame = 0; frame < options.frames; ++frame) {
      filled += drawFrame(scene, kind);
      SDL_RenderFlush(renderer);
      finish();
    }
    const double cpuSeconds = processSeconds() - cpu;
    const double mainSeconds = threadSeconds() - main;
    const double wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count();
    if (!options.save.empty()) {
      std::vector<Uint8> pixels(static_cast<std::size_t>(WIDTH) * HEIGHT * 4);
      SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, pixels.data(), WIDTH * 4);
      const std::string path = options.save + "/" + kind + ".rgba";
      if (FILE* file = std::fopen(path.c_str(), "wb")) {
        std::fwrite(pixels.data(), 1, pixels.size(), file);
        std::fclose(file);
      }
    }
    std::printf("%-13s %6.2f ns/pixel cpu (main %5.2f) %6.2f ns/pixel wall %5.1f ms/frame\n",
                kind.c_str(), cpuSeconds * 1e9 / static_cast<double>(filled),
                mainSeconds * 1e9 / static_cast<double>(filled),
                wallSeconds * 1e9 / static_cast<double>(filled),
                wallSeconds * 1e3 / options.frames);
  }
  SDL_Quit();
  return EXIT_SUCCESS;
}
