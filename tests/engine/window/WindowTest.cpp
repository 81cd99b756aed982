/*
 * Pushes hand-made SDL events through a real window and observes what reaches the scene: keys,
 * text, touches and the events for leaving and returning. Most tests call for delivery themselves
 * and step the time, while one runs the main loop until the scene ends it. Others ask SDL or
 * OpenGL directly about the state behind the window.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_opengl.h>

#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/render/nodes/ColorLayer.h"
#include "engine/window/MainLoop.h"
#include "engine/window/Window.h"
#include "support/engine/EngineTest.h"

namespace vorla::test {
namespace {

using testing::ElementsAre;

class Windows : public EngineTest {
protected:
  // The window is a member and so is already open here. Delivering now clears out the events
  // queued so far, before a test sends its own. The pressed handler returns false, leaving the key
  // unclaimed.
  Windows() {
    scene->onKey({.pressed =
                      [this](KeyCode code) {
                        presses.push_back(code);
                        return false;
                      },
                  .released = [this](KeyCode) { ++releases; }});
    window.deliverEvents();
  }

  static SDL_Event keyEvent(Uint32 type, SDL_Keycode key, bool repeat = false) {
    return {.key = {.type = type, .repeat = repeat, .keysym = {SDL_GetScancodeFromKey(key), key}}};
  }

  void send(SDL_Event event) {
    // SDL copies the event into its queue, so a local one will do.
    SDL_PushEvent(&event);
    window.deliverEvents();
  }

  void sendWindowEvent(Uint8 what) { send({.window = {.type = SDL_WINDOWEVENT, .event = what}}); }

  Window window{{.size = {480, 360}}};
  std::vector<KeyCode> presses;
  int releases = 0;
};

// Return arrives once despite SDL's own repeat and a second of holding. The pad's single event
// gives one press and two repeats within 0.55 seconds. Losing the focus then releases the button,
// which stops the repeats and makes the second release.
TEST_F(Windows, OnlyArrowsRepeatAndOnlyWhileHeld) {
  send(keyEvent(SDL_KEYDOWN, SDLK_RETURN));
  send(keyEvent(SDL_KEYDOWN, SDLK_RETURN, true));
  advance(1);
  send(keyEvent(SDL_KEYUP, SDLK_RETURN));
  EXPECT_THAT(presses, ElementsAre(KeyCode::Enter));

  send({.cbutton = {.type = SDL_CONTROLLERBUTTONDOWN, .button = SDL_CONTROLLER_BUTTON_DPAD_UP}});
  advance(0.55);
  sendWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  advance(1);
  EXPECT_THAT(presses, ElementsAre(KeyCode::Enter, KeyCode::Up, KeyCode::Up, KeyCode::Up));
  EXPECT_EQ(releases, 2);
}

TEST_F(Windows, HaveNoDepthBuffer) {
  using Get = void (*)(GLenum, GLint*);
  using Bind = void (*)(GLenum, GLuint);
  using Query = void (*)(GLenum, GLenum, GLenum, GLint*);
  const auto get = reinterpret_cast<Get>(SDL_GL_GetProcAddress("glGetIntegerv"));
  // Framebuffer 0 is the window's own. The earlier binding is put back after the query, so that
  // the engine finds the state it left.
  const auto bind = reinterpret_cast<Bind>(SDL_GL_GetProcAddress("glBindFramebuffer"));
  const auto query =
      reinterpret_cast<Query>(SDL_GL_GetProcAddress("glGetFramebufferAttachmentParameteriv"));
  G_Display->draw();
  GLint bound = 0;
  get(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
  bind(GL_DRAW_FRAMEBUFFER, 0);
  // A failed query leaves the variable untouched, and -1 cannot be mistaken for GL_NONE, which is
  // 0.
  GLint depth = -1;
  query(GL_DRAW_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &depth);
  bind(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(bound));
  EXPECT_EQ(depth, GL_NONE) << "it would take as much memory as the window's picture";
}

TEST_F(Windows, TypingAndComposingAreNotKeys) {
  std::string typed;
  const auto capture = G_Input->captureText(
      {.typed = [&](std::string_view text) { typed += text; }, .erased = [&] { typed += '<'; }});
  send(keyEvent(SDL_KEYDOWN, SDLK_m));
  send({.edit = {.type = SDL_TEXTEDITING, .text = "ma"}});
  // While "ma" is being composed, Backspace and Return belong to the input method: nothing is
  // erased and no Enter arrives. The text event ends the composing, so the next Backspace does
  // erase, and Escape still comes through as Back.
  send(keyEvent(SDL_KEYDOWN, SDLK_BACKSPACE));
  send(keyEvent(SDL_KEYDOWN, SDLK_RETURN));
  send({.text = {.type = SDL_TEXTINPUT, .text = "马"}});
  send(keyEvent(SDL_KEYDOWN, SDLK_BACKSPACE));
  send(keyEvent(SDL_KEYDOWN, SDLK_ESCAPE));
  EXPECT_EQ(typed, "马<");
  EXPECT_THAT(presses, ElementsAre(KeyCode::Back));
}

TEST_F(Windows, TheMouseTouchesTheDesignSurface) {
  Vec2 touched;
  scene->onTouch({.began = [&](const Touch& touch) {
    touched = touch.location;
    return true;
  }});
  // The figures fit a surface of 1920 by 1080 at 4 units to a pixel. It takes 270 of the window's
  // 360 rows, leaving bars of 45, so row 45 is its top edge: x is 120 * 4 = 480 and y is 1080.
  send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 120, .y = 45}});
  EXPECT_EQ(touched, (Vec2{480, 1080}));
}

TEST_F(Windows, LeavingAndReturningAreAnnouncedOnceEach) {
  std::string heard;
  scene->on(APP_ENTER_BACKGROUND_EVENT, [&] { heard += "away "; });
  scene->on(APP_ENTER_FOREGROUND_EVENT, [&] { heard += "back "; });
  sendWindowEvent(SDL_WINDOWEVENT_HIDDEN);
  sendWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  EXPECT_FALSE(window.isStale());
  sendWindowEvent(SDL_WINDOWEVENT_SHOWN);
  sendWindowEvent(SDL_WINDOWEVENT_RESTORED);
  EXPECT_EQ(heard, "away back ");
}

TEST_F(Windows, AStillScreenDrawsNoFramesAndAKeyShowsOnTheNext) {
  scene->onKey({.pressed = [this](KeyCode) {
    // Still 1 after the wait of 0.3 seconds: only the refresh before the loop has drawn. The layer
    // added here accounts for the second frame, which is drawn although the loop has been told to
    // end.
    EXPECT_EQ(G_Display->stats().frames, 1);
    scene->add<ColorLayer>();
    G_Director->end();
    return true;
  }});
  scene->after(0.3, [] {
    SDL_Event key = keyEvent(SDL_KEYDOWN, SDLK_RETURN);
    // Only pushed, since the waiting main loop has to pick it up by itself.
    SDL_PushEvent(&key);
  });
  window.refresh();
  runMainLoop(window);
  EXPECT_EQ(G_Display->stats().frames, 2);
}

TEST_F(Windows, GameControllersAreLookedForOnceTheFirstFrameIsShown) {
  // The fixture has already delivered events once, but before any frame, and that must not start
  // the search. It takes a frame and then another delivery.
  EXPECT_EQ(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0U) << "looked for before the first picture";
  window.refresh();
  EXPECT_EQ(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0U);
  window.deliverEvents();
  EXPECT_NE(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0U);
}

}  // namespace
}  // namespace vorla::test
