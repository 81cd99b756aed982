/*
 * Translates SDL's key and button codes into the engine's keys with two stateless switches.
 * Several codes may give the same key, and a code without a case gives nothing, which the window
 * takes as a press to ignore.
 */
#include "engine/window/KeyMap.h"

#include <SDL.h>

namespace vorla {

std::optional<KeyCode> keyOfKeyboard(int key) {
  switch (key) {
    case SDLK_LEFT: return KeyCode::Left;
    case SDLK_RIGHT: return KeyCode::Right;
    case SDLK_UP: return KeyCode::Up;
    case SDLK_DOWN: return KeyCode::Down;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Enter;
    case SDLK_SELECT: return KeyCode::RemoteOk;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyCode::Back;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    // M doubles as the menu key, which is why `Window::onKeyDown` drops it while a field takes
    // text.
    case SDLK_m:
    case SDLK_MENU:
    case SDLK_APPLICATION: return KeyCode::Menu;
    default: return {};
  }
}

std::optional<KeyCode> keyOfController(int button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return KeyCode::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return KeyCode::Right;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return KeyCode::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return KeyCode::Down;
    case SDL_CONTROLLER_BUTTON_A: return KeyCode::RemoteOk;
    case SDL_CONTROLLER_BUTTON_B:
    case SDL_CONTROLLER_BUTTON_BACK: return KeyCode::Back;
    case SDL_CONTROLLER_BUTTON_Y:
    case SDL_CONTROLLER_BUTTON_START: return KeyCode::Menu;
    default: return {};
  }
}

}  // namespace vorla
