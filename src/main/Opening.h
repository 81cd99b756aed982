#pragma once

#include <functional>
#include <memory>

#include "engine/window/Window.h"

namespace vorla {

/// Opens the program's window on its first screen, which `start` names. Where the window's size is
/// known before it opens, the screen comes in first, so that its pictures are decoded and its texts
/// painted on other threads while the window opens, rather than after: opening takes the main
/// thread about a tenth of a second, most of it in the graphics driver.
std::unique_ptr<Window> OpenWindowOnFirstScreen(const WindowOptions& options,
                                                const std::function<void()>& start);

}  // namespace vorla
