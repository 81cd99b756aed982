/*
 * Advances the game frame by frame, swaps scenes, and maps between window pixels and the design
 * surface. A new scene waits in _nextScene until actions and timers have run, so no handler loses
 * its scene midway through them. Removed nodes gather in _removed and are freed once the swap is
 * done.
 */
#include "engine/scene/Director.h"

#include <algorithm>

#include "engine/action/ActionManager.h"
#include "engine/core/Scheduler.h"

namespace vorla {

Director::~Director() = default;

void Director::replaceScene(Owned<Node> scene) {
  expect(scene != nullptr, "replaceScene needs a scene");
  scene->setSize(DESIGN_RESOLUTION);
  _nextScene = std::move(scene);
}

Handle<Node> Director::runningScene() const {
  return _scene ? Handle<Node>(*_scene) : nullptr;
}

void Director::clear() {
  switchScene(nullptr);
  _nextScene.reset();
  G_Actions->prune();
  freeRemoved();
}

void Director::step() {
  G_Clock->advanceFrame();
  G_Actions->step();
  G_Scheduler->step();
  if (_nextScene) switchScene(std::move(_nextScene));
  freeRemoved();
  // The list is swapped out first, so work that asks for more work does not grow the vector being
  // walked.
  for (const auto& work : std::exchange(_atEndOfStep, {})) {
    work();
  }
}

void Director::switchScene(Owned<Node> next) {
  if (_scene) _scene->leaveScene();
  _scene = std::move(next);
  if (_scene) _scene->enterScene();
}

void Director::freeRemoved() {
  // A destructor may drop further nodes.
  while (!_removed.empty()) {
    std::exchange(_removed, {}).clear();
  }
}

std::optional<std::int64_t> Director::idleFrames() const {
  if (_nextScene) return 0;
  const auto actions = G_Actions->idleFrames();
  const auto timers = G_Scheduler->idleFrames();
  // An empty optional sorts below every number, so min may only compare two present ones.
  if (actions && timers) return std::min(actions, timers);
  return actions ? actions : timers;
}

void Director::setWindowSize(Size size) {
  _windowSize = {std::max(1.0F, size.width), std::max(1.0F, size.height)};
  requestDraw();
}

float Director::pixelsPerUnit() const {
  return std::min(_windowSize.width / DESIGN_RESOLUTION.width,
                  _windowSize.height / DESIGN_RESOLUTION.height);
}

Rect Director::visibleRect() const {
  const Size visible{_windowSize.width / pixelsPerUnit(), _windowSize.height / pixelsPerUnit()};
  // A window of 1920 by 1440 has one pixel per unit and shows 180 extra units both above and below
  // the design surface.
  return {DESIGN_RESOLUTION.center() - visible.center(), visible};
}

Vec2 Director::windowToWorld(Vec2 pixelFromTopLeft) const {
  const Rect visible = visibleRect();
  const Vec2 offset = pixelFromTopLeft * (1 / pixelsPerUnit());
  return {visible.left() + offset.x, visible.top() - offset.y};
}

}  // namespace vorla
