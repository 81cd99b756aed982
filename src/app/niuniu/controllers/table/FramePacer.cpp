/*
 * Runs a step at once if none has run this frame, and otherwise keeps the latest one for a
 * zero-delay timer.
 */
#include "app/niuniu/controllers/table/FramePacer.h"

#include <utility>

#include "engine/core/Clock.h"
#include "engine/scene/Node.h"

namespace vorla::nn {

void FramePacer::request(std::function<void()> step) {
  const std::int64_t frame = G_Clock->frame();
  if (_ranIn != frame) {
    cancel();
    _ranIn = frame;
    step();
    return;
  }
  // What a node starts now runs from the next frame on.
  if (!_waiting)
    _owner.after(
        0, [this] { flush(); }, _tag);
  _waiting = std::move(step);
}

void FramePacer::flush() {
  if (!_waiting) return;
  _owner.stopAction(_tag);
  _ranIn = G_Clock->frame();
  // Emptied before the call, so a step that asks again while it runs is kept as a new one.
  std::exchange(_waiting, {})();
}

void FramePacer::cancel() {
  if (!std::exchange(_waiting, {})) return;
  _owner.stopAction(_tag);
}

}  // namespace vorla::nn
