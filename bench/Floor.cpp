// The least that a program of this kind can cost: a window that shows one full-screen picture.

#include <cstdio>
#include <cstdlib>

#include <SDL.h>
#include <SDL_image.h>

int main(int argc, char** argv) {
  constexpr int WIDTH = 1920;
  constexpr int HEIGHT = 1080;
  if (argc != 2 || SDL_Init(SDL_INIT_VIDEO) != 0) return EXIT_FAILURE;
  SDL_Window* window = SDL_CreateWindow("Floor", 0, 0, WIDTH, HEIGHT, SDL_WINDOW_OPENGL);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  SDL_Texture* picture = IMG_LoadTexture(renderer, argv[1]);
  if (!picture) return EXIT_FAILURE;
  SDL_RenderCopy(renderer, picture, nullptr, nullptr);
  SDL_RenderPresent(renderer);
  std::puts("first_picture");
  std::fflush(stdout);
  SDL_Quit();
  return EXIT_SUCCESS;
}
