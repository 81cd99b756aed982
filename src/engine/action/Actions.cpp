#include "engine/action/Actions.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/Node.h"

namespace vorla::act {
namespace {

/// Sums of frame times miss round durations by a hair.
constexpr Seconds TOLERANCE = 1e-5;

using Update = std::function<void(Node&, float)>;

/// Lasts a fixed time. Each start asks `prepare` for the update, which holds the starting values.
class Timed : public Action {
public:
  Timed(Seconds duration, Ease ease, std::function<Update(Node&)> prepare)
      : _duration(duration > 0 ? duration : 0), _ease(ease), _prepare(std::move(prepare)) {}

  void start(Node& node) override {
    _elapsed = 0;
    if (_prepare) _update = _prepare(node);
  }

  std::optional<Seconds> advance(ActionTarget target, Seconds time) override {
    _elapsed += time;
    const bool finished = _elapsed >= _duration - TOLERANCE;
    const float progress = finished ? 1 : static_cast<float>(_elapsed / _duration);
    if (_update) _update(target.node, _ease(progress));
    return finished ? std::optional(std::max(0.0, _elapsed - _duration)) : std::nullopt;
  }

  Seconds rest() const override { return _prepare ? 0 : _duration - _elapsed; }

private:
  Seconds _duration;
  Seconds _elapsed = 0;
  Ease _ease;
  std::function<Update(Node&)> _prepare;
  Update _update;
};

class Sequence : public Action {
public:
  explicit Sequence(std::vector<ActionPtr> steps) : _steps(std::move(steps)) {}

  void start(Node& node) override { startStep(node, 0); }

  std::optional<Seconds> advance(ActionTarget target, Seconds time) override {
    while (_current < _steps.size()) {
      const auto left = _steps[_current]->advance(target, time);
      if (!left || !target.isLive()) return std::nullopt;
      time = *left;
      startStep(target.node, _current + 1);
    }
    return time;
  }

  Seconds rest() const override { return _current < _steps.size() ? _steps[_current]->rest() : 0; }

private:
  void startStep(Node& node, std::size_t index) {
    _current = index;
    if (_current < _steps.size()) _steps[_current]->start(node);
  }

  std::vector<ActionPtr> _steps;
  std::size_t _current = 0;
};

class Spawn : public Action {
public:
  explicit Spawn(std::vector<ActionPtr> parts) : _parts(std::move(parts)) {}

  void start(Node& node) override {
    _unfinished.clear();
    for (const auto& part : _parts) {
      part->start(node);
      _unfinished.push_back(part.get());
    }
  }

  std::optional<Seconds> advance(ActionTarget target, Seconds time) override {
    Seconds unused = time;
    for (auto part = _unfinished.begin(); part != _unfinished.end();) {
      const auto left = (*part)->advance(target, time);
      part = left ? _unfinished.erase(part) : part + 1;
      unused = std::min(unused, left.value_or(0));
      if (!target.isLive()) return std::nullopt;
    }
    return _unfinished.empty() ? std::optional(unused) : std::nullopt;
  }

  Seconds rest() const override {
    if (_unfinished.empty()) return 0;
    return std::ranges::min(_unfinished, {}, &Action::rest)->rest();
  }

private:
  std::vector<ActionPtr> _parts;
  std::vector<Action*> _unfinished;
};

class Repeat : public Action {
public:
  Repeat(ActionPtr action, std::optional<int> times) : _action(std::move(action)), _times(times) {}

  void start(Node& node) override {
    _done = 0;
    _action->start(node);
  }

  std::optional<Seconds> advance(ActionTarget target, Seconds time) override {
    while (!_times || _done < *_times) {
      const auto left = _action->advance(target, time);
      if (!left || !target.isLive()) return std::nullopt;
      ++_done;
      _action->start(target.node);
      // An endless action that takes no time runs once a frame.
      if (!_times && *left >= time) return std::nullopt;
      time = *left;
    }
    return time;
  }

  Seconds rest() const override { return _action->rest(); }

private:
  ActionPtr _action;
  std::optional<int> _times;
  std::int64_t _done = 0;
};

ActionPtr timed(Seconds duration, Ease ease, std::function<Update(Node&)> prepare) {
  return std::make_unique<Timed>(duration, ease, std::move(prepare));
}

ActionPtr instant(std::function<void(Node&)> effect) {
  return timed(0, {}, [effect = std::move(effect)](Node&) -> Update {
    return [&effect](Node& node, float) { effect(node); };
  });
}

Vec2 mix(Vec2 from, Vec2 to, float progress) {
  return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

Update turning(float from, float to) {
  return [=](Node& node, float progress) { node.setRotation(std::lerp(from, to, progress)); };
}

}  // namespace

ActionPtr delay(Seconds duration) {
  return timed(duration, {}, nullptr);
}

ActionPtr call(std::function<void()> callback) {
  return instant([callback = std::move(callback)](Node&) {
    if (callback) callback();
  });
}

ActionPtr show() {
  return instant([](Node& node) { node.setVisible(true); });
}

ActionPtr hide() {
  return instant([](Node& node) { node.setVisible(false); });
}

ActionPtr removeSelf() {
  return instant(&Node::removeFromParent);
}

ActionPtr tween(Seconds duration, std::function<void(float)> update, Ease ease) {
  return timed(duration, ease, [update = std::move(update)](Node&) -> Update {
    return [&update](Node&, float progress) { update(progress); };
  });
}

ActionPtr moveTo(Seconds duration, Vec2 position, Ease ease) {
  return timed(duration, ease, [position](Node& start) -> Update {
    return [position, from = start.position()](Node& node, float progress) {
      node.setPosition(mix(from, position, progress));
    };
  });
}

ActionPtr moveBy(Seconds duration, Vec2 offset, Ease ease) {
  return timed(duration, ease, [offset](Node& start) -> Update {
    return [offset, from = start.position(), last = start.position()](Node& node,
                                                                      float progress) mutable {
      from = from + (node.position() - last);
      last = from + offset * progress;
      node.setPosition(last);
    };
  });
}

ActionPtr scaleTo(Seconds duration, Vec2 scale, Ease ease) {
  return timed(duration, ease, [scale](Node& start) -> Update {
    return [scale, from = start.scale()](Node& node, float progress) {
      node.setScale(mix(from, scale, progress));
    };
  });
}

ActionPtr scaleTo(Seconds duration, float scale, Ease ease) {
  return scaleTo(duration, Vec2{scale, scale}, ease);
}

ActionPtr rotateTo(Seconds duration, float degrees, Ease ease) {
  return timed(duration, ease,
               [degrees](Node& start) { return turning(start.rotation(), degrees); });
}

ActionPtr rotateBy(Seconds duration, float degrees, Ease ease) {
  return timed(duration, ease, [degrees](Node& start) {
    return turning(start.rotation(), start.rotation() + degrees);
  });
}

ActionPtr fadeTo(Seconds duration, int opacity, Ease ease) {
  return timed(duration, ease, [opacity](Node& start) -> Update {
    return [opacity, from = start.opacity()](Node& node, float progress) {
      node.setOpacity(static_cast<int>(std::lround(std::lerp(from, opacity, progress))));
    };
  });
}

ActionPtr fadeIn(Seconds duration) {
  return fadeTo(duration, OPAQUE);
}

ActionPtr fadeOut(Seconds duration) {
  return fadeTo(duration, 0);
}

ActionPtr flip(Seconds duration, std::function<void()> showOtherSide) {
  return timed(
      duration, Ease::sineInOut(), [swap = std::move(showOtherSide)](Node& start) -> Update {
        return
            [&swap, width = start.scale().x, turned = false](Node& node, float progress) mutable {
              node.setScale({width * std::abs(1 - 2 * progress), node.scale().y});
              if (progress >= 0.5F && !std::exchange(turned, true)) swap();
            };
      });
}

ActionPtr sequence(std::vector<ActionPtr> steps) {
  return std::make_unique<Sequence>(std::move(steps));
}

ActionPtr spawn(std::vector<ActionPtr> parts) {
  return std::make_unique<Spawn>(std::move(parts));
}

ActionPtr repeat(ActionPtr action, int times) {
  return std::make_unique<Repeat>(std::move(action), times);
}

ActionPtr forever(ActionPtr action) {
  return std::make_unique<Repeat>(std::move(action), std::nullopt);
}

}  // namespace vorla::act
