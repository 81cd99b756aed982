/*
 * Ties each SDL handle to the call that releases it, with one deleter overloaded by type.
 */
#pragma once

#include <memory>

#include <SDL.h>

namespace vorla {

/// Private to the files that wrap SDL.
struct SdlDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  // This also frees the renderer's textures, so pointers to those must go before it.
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  void operator()(SDL_GameController* controller) const { SDL_GameControllerClose(controller); }
};

template <class T>
using SdlPointer = std::unique_ptr<T, SdlDeleter>;

}  // namespace vorla
