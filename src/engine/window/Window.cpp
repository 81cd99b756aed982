/*
 * Connects SDL's event queue to the engine. `deliverEvents` empties the queue and hands each event
 * to the input, the director or the held keys; `refresh` then draws if the scene has asked for it
 * and the window is not in the background. Keyboard and controller presses meet in `_keys`, where
 * one numbering keeps their controls apart. `_composing` and the state of SDL's text input decide
 * whether a key is a command or part of a text.
 */
#include "engine/window/Window.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/input/EventBus.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/scene/Director.h"
#include "engine/window/KeyMap.h"
#include "engine/window/ShaderCache.h"

namespace vorla {
namespace {

/// Controller buttons are numbered after the keyboard's keys.
constexpr int FIRST_CONTROLLER_BUTTON = SDL_NUM_SCANCODES;

// Handles are not kept when controllers are opened, so the one to close is looked up by its id.
// One that was never opened is not found and is passed over.
void closeController(SDL_JoystickID id) {
  if (auto* controller = SDL_GameControllerFromInstanceID(id)) SDL_GameControllerClose(controller);
}

/// What the driver reads from the environment is set before it starts with the window.
Device& OpenWindow(const WindowOptions& options) {
  PointShaderCacheAt(options.cacheFolder);
  return G_Display->openWindow(options);
}

}  // namespace

Window::Window(const WindowOptions& options) : _device(OpenWindow(options)) {
  G_Director->setWindowSize(_device.outputSize());
  followTextCapture();
}

Window::~Window() {
  if (_controllersOpen) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

/// Looking for them takes a few milliseconds, which the first picture does not wait for. Those
/// that are plugged in are announced as if they came, in the events that follow.
void Window::openControllers() {
  // Set before the attempt, so that a failure is logged once and not tried again at every
  // delivery.
  _controllersOpen = true;
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    logWarning("game controllers are not available: {}", SDL_GetError());
  }
}

void Window::waitForEvents(std::chrono::milliseconds timeout) {
  // The null event leaves what arrived in the queue for `deliverEvents`. A timeout that has run
  // out does not wait at all.
  if (timeout.count() > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(timeout.count()));
}

void Window::deliverEvents() {
  if (!_controllersOpen && G_Display->stats().frames > 0) openControllers();
  for (SDL_Event event; SDL_PollEvent(&event);) {
    deliver(event);
  }
}

bool Window::isStale() const {
  // A draw request made in the background stays pending until the window comes back.
  return !_inBackground && G_Director->isDrawRequested();
}

void Window::refresh() {
  // Comes before the check for staleness, as a field can begin or stop taking text without a new
  // picture.
  followTextCapture();
  if (!isStale()) return;
  G_Director->takeDrawRequest();
  G_Display->draw();
  G_Display->present();
}

void Window::deliver(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: return G_Director->end();
    case SDL_WINDOWEVENT: return onWindowEvent(event.window.event);
    case SDL_KEYDOWN: return onKeyDown(event);
    // The scancode names the physical key, so a release finds its press even if the layout or a
    // modifier has changed the symbol meanwhile. A key that was never passed on is not held, and
    // its release does nothing.
    case SDL_KEYUP: return _keys.release(event.key.keysym.scancode);
    case SDL_TEXTEDITING:
      _composing = event.edit.text[0] != '\0';
      return G_Input->composeText(event.edit.text);
    case SDL_TEXTINPUT: _composing = false; return G_Input->typeText(event.text.text);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return onMouseButton(event);
    case SDL_MOUSEMOTION: return G_Input->moveTouch(toWorld(event.motion.x, event.motion.y));
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: return onControllerButton(event);
    // Here `which` is a device index, but on removal it is an instance id; the two must not be
    // swapped.
    case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(event.cdevice.which); return;
    case SDL_CONTROLLERDEVICEREMOVED: return closeController(event.cdevice.which);
    default: return;
  }
}

void Window::onWindowEvent(int what) {
  switch (what) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      G_Display->forgetPicture();
      return G_Director->setWindowSize(_device.outputSize());
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED: return setInBackground(true);
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: return setInBackground(false);
    // Key releases go to another window once the focus is lost, so the held keys are let go here,
    // or an arrow would repeat on.
    case SDL_WINDOWEVENT_FOCUS_LOST: _keys.releaseAll(); return G_Input->cancelTouch();
    default: return;
  }
}

void Window::onKeyDown(const SDL_Event& event) {
  const SDL_Keysym& key = event.key.keysym;
  if (G_Input->isCapturingText()) {
    // During composition the keys belong to the input method. M would otherwise open the menu,
    // while its letter arrives separately as text input.
    if (_composing || key.sym == SDLK_m) return;
    if (key.sym == SDLK_BACKSPACE) return G_Input->eraseCharacter();
  }
  const auto code = keyOfKeyboard(key.sym);
  // The system's own key repeat is dropped, because `HeldKeys` makes one for arrows.
  if (code && !event.key.repeat) _keys.press(key.scancode, *code);
}

/// SDL reports the first finger on a touch screen as the left button too.
void Window::onMouseButton(const SDL_Event& event) {
  if (event.button.button != SDL_BUTTON_LEFT) return;
  const Vec2 where = toWorld(event.button.x, event.button.y);
  if (event.type == SDL_MOUSEBUTTONDOWN) {
    G_Input->beginTouch(where);
  } else {
    G_Input->endTouch(where);
  }
}

void Window::onControllerButton(const SDL_Event& event) {
  // Scancodes stay below 512, so button 0 becomes control 512 and cannot collide with a key.
  const int control = FIRST_CONTROLLER_BUTTON + event.cbutton.button;
  if (event.type == SDL_CONTROLLERBUTTONUP) {
    _keys.release(control);
  } else if (const auto code = keyOfController(event.cbutton.button)) {
    _keys.press(control, *code);
  }
}

void Window::setInBackground(bool inBackground) {
  // Hiding and minimizing may both be reported for one change; only the first gets past this line,
  // so the event is dispatched once.
  if (std::exchange(_inBackground, inBackground) == inBackground) return;
  G_Display->forgetPicture();
  G_Director->requestDraw();
  G_Events->dispatch(inBackground ? APP_ENTER_BACKGROUND_EVENT : APP_ENTER_FOREGROUND_EVENT);
}

/// The input method is on only while a field wants text, or it would take the game's keys.
void Window::followTextCapture() {
  const bool wanted = G_Input->isCapturingText();
  if (wanted == (SDL_IsTextInputActive() == SDL_TRUE)) return;
  _composing = false;
  if (wanted) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

Vec2 Window::toWorld(int x, int y) const {
  // SDL gives the mouse in points, the director expects pixels. With 1600 pixels across 800 points
  // the density is 2, and the point (100, 50) becomes the pixel (200, 100).
  const float density = _device.outputSize().width / _device.pointSize().width;
  return G_Director->windowToWorld(Vec2{static_cast<float>(x), static_cast<float>(y)} * density);
}

}  // namespace vorla
