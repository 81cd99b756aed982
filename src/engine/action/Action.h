#pragma once

#include <memory>
#include <optional>

#include "engine/core/Clock.h"

namespace vorla {

class Node;

inline constexpr int NO_TAG = -1;

/// The node that an action works on. After calling out, an action goes on only if `isLive`.
struct ActionTarget {
  Node& node;
  const bool& stopped;

  bool isLive() const;
};

/// Something that happens to a node over time. The makers are in "Actions.h".
class Action {
public:
  virtual ~Action() = default;

  /// Called before the first `advance`, and again for each repetition.
  virtual void start(Node& /*node*/) {}

  /// Lets `time` pass. Once finished, returns the part of it that was not needed.
  virtual std::optional<Seconds> advance(ActionTarget target, Seconds time) = 0;

  /// How long nothing will happen, which lets the main loop sleep.
  virtual Seconds rest() const { return 0; }
};

using ActionPtr = std::unique_ptr<Action>;

}  // namespace vorla
