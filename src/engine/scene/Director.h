#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Global.h"
#include "engine/scene/Node.h"

namespace vorla {

/// The design surface lies at the world's origin and is always wholly visible, centred.
inline constexpr Size DESIGN_RESOLUTION{1920, 1080};

/// Owns the running scene and makes frames pass.
class Director {
public:
  Director() = default;
  Director(const Director&) = delete;
  Director& operator=(const Director&) = delete;
  ~Director();

  /// The scene is given the design size, and takes over at the end of the frame.
  void replaceScene(Owned<Node> scene);
  Handle<Node> runningScene() const;

  /// Removes and frees every scene now. Only for shutting down, outside any handler.
  void clear();

  /// One frame of `FRAME_TIME`: actions, timers, a pending scene, freeing, then what waits for
  /// the end of the step.
  void step();

  /// Runs `work` once at the end of this frame's step, when the frame's changes are made and the
  /// removed nodes are gone; work asked for by such work runs at the end of the next step.
  void atEndOfStep(std::function<void()> work) { _atEndOfStep.push_back(std::move(work)); }

  /// How many frames will pass with nothing to do, unless input comes; nothing if all will.
  std::optional<std::int64_t> idleFrames() const;

  void requestDraw() { _drawRequested = true; }
  bool isDrawRequested() const { return _drawRequested; }
  bool takeDrawRequest() { return std::exchange(_drawRequested, false); }

  /// In pixels.
  void setWindowSize(Size size);
  Size windowSize() const { return _windowSize; }
  float pixelsPerUnit() const;

  /// The design surface and what the window's shape shows beyond it.
  Rect visibleRect() const;
  Vec2 windowToWorld(Vec2 pixelFromTopLeft) const;

  /// Asks the main loop to stop.
  void end() { _ended = true; }
  bool hasEnded() const { return _ended; }

  void freeAtEndOfFrame(std::unique_ptr<Node> node) { _removed.push_back(std::move(node)); }

private:
  void switchScene(Owned<Node> next);
  void freeRemoved();

  std::vector<std::unique_ptr<Node>> _removed;
  std::vector<std::function<void()>> _atEndOfStep;
  Owned<Node> _scene;
  Owned<Node> _nextScene;
  Size _windowSize = DESIGN_RESOLUTION;
  bool _drawRequested = true;
  bool _ended = false;
};

inline Global<Director> G_Director{"G_Director"};

}  // namespace vorla
