#include "engine/input/ListenerList.h"

#include "engine/scene/Node.h"

namespace vorla {
namespace {

bool followsDrawingOrder(const Binding& binding) {
  return binding.owner && !binding.priority;
}

/// Those that follow the drawing order stand between priority -1 and priority 0.
std::pair<int, bool> turn(const Binding& binding) {
  return {binding.priority.value_or(0), !followsDrawingOrder(binding)};
}

}  // namespace

bool Binding::hears() const {
  return !owner || (*owner && (*owner)->isRunning());
}

bool Binding::comesBefore(const Binding& other) const {
  if (followsDrawingOrder(*this) && followsDrawingOrder(other)) {
    return (*owner)->isDrawnAfter(**other.owner);
  }
  return turn(*this) < turn(other);
}

}  // namespace vorla
