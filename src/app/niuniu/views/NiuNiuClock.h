#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace vorla::nn {

/// The table's countdown: the betting clock, which shakes and reminds in its last seconds and
/// closes the bets at 0, and the plain clock of the other phases.
class NiuNiuClock {
public:
  /// `clock` holds the number `alb_countdown`; where it lies now is where it rests.
  NiuNiuClock(Handle<Node> clock, std::function<void()> bettingTimeUp);

  void startBettingClock(int seconds);
  /// Ends a betting clock that runs, without closing the bets.
  void setCountdown(int seconds);
  void HideClock();
  void shakeClock();

private:
  void ShowClock(int seconds);
  void ScheduleClockTick(int shown, bool betting);
  void ClockTick(int left, bool betting);

  Handle<Node> _clock;
  Vec2 clockRest;
  std::function<void()> _bettingTimeUp;
};

}  // namespace vorla::nn
