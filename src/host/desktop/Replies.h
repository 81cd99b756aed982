#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/events/Signal.h"

namespace vorla::host {

/// Holds the desktop host's answers back until the next frame, as a device's would be.
class Replies {
public:
  explicit Replies(Signal<std::string>& notice) : _notice(notice) {}

  void post(std::function<void()> reply);
  void notify(std::string text);

private:
  Signal<std::string>& _notice;
  std::vector<Subscription> _pending;
};

}  // namespace vorla::host
