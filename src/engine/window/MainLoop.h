#pragma once

namespace vorla {

class Window;

/// Makes frames pass at 60 a second, whatever the display's rate, until the director is ended.
/// It sleeps through frames in which nothing is due, and draws only those that changed.
void runMainLoop(Window& window);

}  // namespace vorla
