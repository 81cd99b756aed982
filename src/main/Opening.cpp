#include "main/Opening.h"

#include "engine/render/Display.h"
#include "engine/scene/Director.h"

namespace vorla {

std::unique_ptr<Window> OpenWindowOnFirstScreen(const WindowOptions& options,
                                                const std::function<void()>& start) {
  // One that fills the screen takes the display's size, which is known only once it is open.
  if (options.fullscreen) {
    auto window = std::make_unique<Window>(options);
    start();
    return window;
  }
  G_Display->expectWindow();
  G_Director->setWindowSize(options.size);
  start();
  G_Director->step();
  return std::make_unique<Window>(options);
}

}  // namespace vorla
