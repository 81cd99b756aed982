#pragma once

#include <functional>
#include <utility>

#include "engine/core/Clock.h"

namespace vorla::test {

/// One delayed step of a stand-in, counted in its ticks. A new one replaces the last.
class PendingStep {
public:
  void after(Seconds delay, std::function<void()> step) {
    _framesLeft = framesIn(delay);
    _step = std::move(step);
  }

  void cancel() { _step = nullptr; }

  void tick() {
    if (_step && --_framesLeft <= 0) std::exchange(_step, nullptr)();
  }

private:
  std::int64_t _framesLeft = 0;
  std::function<void()> _step;
};

}  // namespace vorla::test
