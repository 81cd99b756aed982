#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/render/damage/PixelRect.h"
#include "engine/render/picture/Bitmap.h"

struct SDL_Texture;

namespace vorla {

struct WindowOptions {
  std::string title;
  Size size{1280, 720};
  bool fullscreen = false;
  std::string cacheFolder;  ///< what the driver compiles is kept there; empty for its own place
};

struct Vertex {
  Vec2 position;  ///< in the window's pixels, from its top-left corner
  Pixel color;
  Vec2 texel;  ///< 0 to 1 across the page
};

/// The window and the graphics card behind it. Failing to open is a fault with a line for the user.
class Device {
public:
  /// Without options there is no window, and what is drawn can only be read back.
  explicit Device(const std::optional<WindowOptions>& window);
  ~Device();

  /// In pixels, of which a dense display has several to each point of the mouse.
  Size outputSize() const;
  Size pointSize() const;

  /// Only for a device without a window.
  void setOutputSize(Size size);

  /// A page is one texture of the graphics card.
  SDL_Texture* createPage(int width, int height);
  void destroyPage(SDL_Texture* page);
  void upload(SDL_Texture* page, const PixelRect& slot, const Bitmap& bitmap);
  /// `pitch` is the bytes from one row of `pixels` to the next.
  void upload(SDL_Texture* page, const PixelRect& slot, const Pixel* pixels, int pitch);
  std::int64_t pageBytes() const { return _pageBytes; }
  std::int64_t mostPageBytes() const { return _mostPageBytes; }

  /// Draws from now on into the picture that stays between frames: the window's back buffer
  /// where the driver keeps it, else a texture of the window's size. False when the picture is
  /// new or lost, so that all of it must be drawn.
  bool beginPicture();

  /// Draws from now on into a second picture of the same size, to draw the frame another way.
  void beginReference();

  /// Draws from now on into a layer of the picture's size, which keeps what lies under the rest.
  void beginLayer();
  void returnToPicture();

  /// Frees the layer, which takes as much memory as the picture, until it is begun again.
  void freeLayer();
  std::int64_t layerBytes() const;

  /// Puts what the layer holds in these areas into the picture, as it is, in one call.
  void copyLayer(std::span<const PixelRect> areas);

  /// The next picture is new: the window's contents were lost.
  void forgetPicture() { _pictureLost = true; }

  void clear(const PixelRect& area);
  void clip(const PixelRect& area);
  /// Unfiltered, each pixel takes the colour of the texel under its centre. Without a page, each
  /// takes the colours of the vertices alone, as from a white texel.
  void drawTriangles(SDL_Texture* page, std::span<const Vertex> vertices, bool blended,
                     bool filtered = true);

  /// What the current picture holds.
  Bitmap readBack();
  void readBack(Bitmap& into);

  /// Shows the parts of the picture that were drawn anew.
  void present(std::span<const PixelRect> areas);

private:
  struct Handles;

  std::unique_ptr<Handles> _handles;
  std::int64_t _pageBytes = 0;
  std::int64_t _mostPageBytes = 0;
  bool _pictureLost = true;
};

}  // namespace vorla
