#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Global.h"
#include "engine/render/device/Device.h"

namespace vorla {

class Canvas;

struct DrawStats {
  std::int64_t frames = 0;
  std::int64_t texturesMade = 0;
  std::int64_t texturesMeasured = 0;  ///< of those, measured as they were made
  std::int64_t textureBytes = 0;
  std::int64_t mostTextureBytes = 0;  ///< the most the textures ever took at once
  std::int64_t layerBytes = 0;        ///< of the layer of what lies still, while one is kept
  std::int64_t layerPasses = 0;       ///< the times that frames drew into it, in all
  int drawCalls = 0;                  ///< of the latest frame
  int unfilteredCalls = 0;            ///< of those, the ones that read their pages unfiltered
  int plainCalls = 0;                 ///< and the ones that read no page, as a large fill's
  int layerCopyCalls = 0;             ///< besides those, the calls that copy from the layer
  int shapesDrawn = 0;                ///< of the latest frame, in all its parts
  /// Of the latest frame, the nodes that the walk of the scene came to; it passes by those of a
  /// subtree that draws as in the frame before.
  std::int64_t nodesVisited = 0;
  std::int64_t drawnPixels = 0;   ///< of the latest frame, which drew only what changed
  std::int64_t filledPixels = 0;  ///< of those, each as often as it was filled
  /// Of the latest frame, the shapes read to find what each of its parts draws.
  std::int64_t shapesRead = 0;
  std::int64_t windowPixels = 0;  ///< of the latest frame
  std::int64_t allDrawnPixels = 0;
};

/// Draws the running scene. Until a window is opened or a picture is asked for, it does nothing
/// and needs no graphics card.
class Display {
public:
  Display();
  ~Display();

  /// A fault, with a line for the user, when there is no display.
  Device& openWindow(const WindowOptions& options);

  /// A window is about to open: from now on pictures and texts are made ahead for it, on other
  /// threads, as they are once it is open.
  void expectWindow() { _hasWindow = true; }

  /// Hands what changed in the scene to the graphics card; `present` then shows it.
  void draw();
  void present();

  /// The window's contents were lost, so that the next frame is drawn and shown whole.
  void forgetPicture();

  /// Frees what is kept of the screen that shows, as when it goes.
  void forgetScreen();

  /// From now on each frame that draws only what changed is drawn whole as well, and where the
  /// two pictures differ is reported. An empty function ends it.
  void checkEachFrame(std::function<void(const PixelRect& difference)> onDifference);

  /// The scene as it stands, at the director's window size.
  Bitmap capture();
  void savePicture(const std::string& path) { capture().savePng(path); }

  /// Whether a window is open or about to open.
  bool hasWindow() const { return _hasWindow; }
  DrawStats stats() const;

private:
  void open(const std::optional<WindowOptions>& window);
  void compareWays();

  std::shared_ptr<Device> _device;
  std::unique_ptr<Canvas> _canvas;
  bool _hasWindow = false;
  std::int64_t _frames = 0;
  std::int64_t _nodesVisited = 0;
  std::int64_t _allDrawnPixels = 0;
  std::function<void(const PixelRect&)> _onDifference;
  Bitmap _partly;
  Bitmap _whole;
};

inline Global<Display> G_Display{"G_Display"};

}  // namespace vorla
