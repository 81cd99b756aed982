#pragma once

#include <chrono>

#include "engine/render/device/Device.h"
#include "engine/window/HeldKeys.h"

union SDL_Event;

namespace vorla {

/// The program's window: it turns what the desktop reports into the engine's input and events.
/// It lives within the engine's lifetime, and failing to open is a fault with a line for the user.
class Window {
public:
  explicit Window(const WindowOptions& options);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  /// Returns early when there is something to deliver.
  void waitForEvents(std::chrono::milliseconds timeout);
  /// From the first frame that is drawn on, with the game controllers'.
  void deliverEvents();

  /// Whether the window can be seen and the scene has changed; if so, `refresh` shows it anew.
  bool isStale() const;
  void refresh();

private:
  void deliver(const SDL_Event& event);
  void onWindowEvent(int what);
  void onKeyDown(const SDL_Event& event);
  void onMouseButton(const SDL_Event& event);
  void onControllerButton(const SDL_Event& event);
  void setInBackground(bool inBackground);
  void followTextCapture();
  void openControllers();
  Vec2 toWorld(int x, int y) const;

  Device& _device;
  HeldKeys _keys;
  bool _inBackground = false;
  bool _composing = false;
  bool _controllersOpen = false;
};

}  // namespace vorla
