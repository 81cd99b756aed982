/*
 * Schedules each reply one frame ahead and holds its subscription until a later post sweeps out
 * the spent ones.
 */
#include "host/desktop/Replies.h"

#include "engine/core/Scheduler.h"

namespace vorla::host {

void Replies::post(std::function<void()> reply) {
  std::erase_if(_pending, [](const Subscription& pending) { return !pending.active(); });
  _pending.push_back(G_Scheduler->after(FRAME_TIME, std::move(reply)));
}

void Replies::notify(std::string text) {
  post([this, text = std::move(text)] { _notice.emit(text); });
}

}  // namespace vorla::host
