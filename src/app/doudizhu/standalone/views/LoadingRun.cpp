/*
 * Puts a touch-blocking layer and an animated figure over a scene, and keeps one shared record of
 * the cover and its key mode. show() fills that record, hide() reads it to learn whether keys were
 * taken, then empties it, and shown() hands out its handle. The picture itself is built when the
 * cover enters the scene.
 */
#include "app/doudizhu/standalone/views/LoadingRun.h"

#include "app/doudizhu/components/KeypadDispatcher.h"
#include "app/doudizhu/configs/AppConfig.h"
#include "app/doudizhu/standalone/ShellApp.h"
#include "engine/render/nodes/Sprite.h"
#include "engine/scene/Director.h"

namespace vorla::ddz {
namespace {

constexpr Seconds FRAME_TIME_OF_FIGURE = 0.1;
constexpr int FIGURE_FRAMES = 8;
constexpr float TEXT_BELOW = 80;
constexpr int FIGURE_LAYER = 2;

struct Shown {
  Handle<LoadingRun> cover;
  bool leavesKeys = false;
};

Shown& sharedInstance_() {
  static Shown shown;
  return shown;
}

// Looks at direct children alone and returns the first dispatcher found. A null scene gives an
// empty handle, so callers need just one test.
Handle<KeypadDispatcher> dispatcherOf(const Node* scene) {
  if (!scene) return {};
  for (const auto& child : scene->children()) {
    if (auto* found = dynamic_cast<KeypadDispatcher*>(child.get())) return *found;
  }
  return {};
}

}  // namespace

void LoadingRun::show(Node* scene, std::optional<Vec2> position, bool withoutText,
                      bool leavesKeys) {
  const auto dispatcher = dispatcherOf(scene);
  if (!dispatcher || sharedInstance_().cover) return;
  auto cover = create<LoadingRun>(position, withoutText);
  // Taken before the cover is moved into the scene, because the local owner is empty after the
  // move.
  const Handle<LoadingRun> handle(*cover);
  if (leavesKeys) {
    scene->addChild(std::move(cover), AppConfig::PopupStartZOrder);
  } else {
    scene->addChild(std::move(cover), AppConfig::VirtualKeypadZOrder);
    handle->_keypad = dispatcher->acquireKeypad(*handle, true);
  }
  sharedInstance_() = {handle, leavesKeys};
}

void LoadingRun::hide() {
  Shown& shown = sharedInstance_();
  if (!shown.cover) return;
  const Handle<Node> scene = G_Director->runningScene();
  if (dispatcherOf(scene.get())) {
    if (!shown.leavesKeys) shown.cover->_keypad.cancel();
    shown.cover->removeFromParent();
  }
  shown = {};
}

Handle<LoadingRun> LoadingRun::shown() {
  return sharedInstance_().cover;
}

void LoadingRun::onEnter() {
  setSize(DESIGN_RESOLUTION);
  auto touchNode = create<Node>();
  touchNode->setSize(G_Director->visibleRect().size);
  touchNode->setPosition(G_Director->visibleRect().origin);
  touchNode->onTouch({.began = [](const Touch&) { return true; }});
  addChild(std::move(touchNode));

  const Vec2 at = _position.value_or(DESIGN_RESOLUTION.center());
  auto text = create<Sprite>("laodingwords_1.png");
  // The text is created even when it will not be shown, since its width places the figure: with a
  // text 200 wide and a centre at x 640, the figure stands at 540.
  const float textWidth = text->size().width;
  auto figure = create<Sprite>("loginani_1.png");
  figure->setAnchor(ANCHOR_CENTER);
  figure->setPosition(at - Vec2{textWidth / 2, 0});
  const Handle<Sprite> spriteRun = addChild(std::move(figure), FIGURE_LAYER);
  spriteRun->setName("spriteRun");
  if (!_withoutText) {
    text->setAnchor(ANCHOR_CENTER);
    text->setPosition(at - Vec2{0, TEXT_BELOW});
    addChild(std::move(text), FIGURE_LAYER)->setName("textRun");
  }
  every(FRAME_TIME_OF_FIGURE, [spriteRun, frame = 1]() mutable {
    // Frames count from 1: the first tick shows 2, and after 8 comes 8 % 8 + 1 = 1, so a full run
    // takes 0.8 seconds.
    frame = frame % FIGURE_FRAMES + 1;
    spriteRun->setPicture("loginani_" + std::to_string(frame) + ".png");
  });
}

}  // namespace vorla::ddz
