#pragma once

#include <functional>
#include <vector>

#include "engine/action/Action.h"
#include "engine/action/Ease.h"
#include "engine/core/Geometry.h"

/// The makers of actions: `node->runAction(act::sequence(act::fadeOut(1), act::removeSelf()))`.
namespace vorla::act {

ActionPtr delay(Seconds duration);
ActionPtr call(std::function<void()> callback);
ActionPtr show();
ActionPtr hide();
ActionPtr removeSelf();

/// Calls `update` each frame with the eased progress, and last with exactly 1.
ActionPtr tween(Seconds duration, std::function<void(float)> update, Ease ease = {});

ActionPtr moveTo(Seconds duration, Vec2 position, Ease ease = {});

/// Relative moves on one node add up.
ActionPtr moveBy(Seconds duration, Vec2 offset, Ease ease = {});

ActionPtr scaleTo(Seconds duration, Vec2 scale, Ease ease = {});
ActionPtr scaleTo(Seconds duration, float scale, Ease ease = {});

/// Clockwise degrees, taken literally: 1080 is three turns.
ActionPtr rotateTo(Seconds duration, float degrees, Ease ease = {});
ActionPtr rotateBy(Seconds duration, float degrees, Ease ease = {});

ActionPtr fadeTo(Seconds duration, int opacity, Ease ease = {});
ActionPtr fadeIn(Seconds duration);
ActionPtr fadeOut(Seconds duration);

/// Turns a card over: it narrows to an edge, `showOtherSide` runs, and it widens again.
ActionPtr flip(Seconds duration, std::function<void()> showOtherSide);

ActionPtr sequence(std::vector<ActionPtr> steps);
ActionPtr spawn(std::vector<ActionPtr> parts);
ActionPtr repeat(ActionPtr action, int times);
ActionPtr forever(ActionPtr action);

template <class... Actions>
std::vector<ActionPtr> listOf(Actions... actions) {
  std::vector<ActionPtr> list;
  (list.push_back(std::move(actions)), ...);
  return list;
}

template <class... More>
ActionPtr sequence(ActionPtr first, More... more) {
  return sequence(listOf(std::move(first), std::move(more)...));
}

template <class... More>
ActionPtr spawn(ActionPtr first, More... more) {
  return spawn(listOf(std::move(first), std::move(more)...));
}

}  // namespace vorla::act
