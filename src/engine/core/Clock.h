#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Global.h"

namespace vorla {

using Seconds = double;
using UnixTime = std::int64_t;

inline constexpr int FRAMES_PER_SECOND = 60;
inline constexpr Seconds FRAME_TIME = 1.0 / FRAMES_PER_SECOND;

/// The whole frames that `duration` takes, rounded up.
std::int64_t framesIn(Seconds duration);

struct LocalTime {
  int year = 1970;
  int month = 1;  ///< 1 to 12
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int weekday = 0;  ///< 0 is Sunday
};

/// The only source of time: the frame count, and the wall clock with its zone.
class Clock {
public:
  /// A wall clock that starts at a given moment and moves only with the frames.
  struct Stepped {
    UnixTime start = 0;
    int utcOffsetSeconds = 0;
  };

  explicit Clock(std::optional<Stepped> stepped = {}) : _stepped(stepped) {}

  void advanceFrame() { ++_frame; }
  std::int64_t frame() const { return _frame; }
  Seconds elapsed() const { return static_cast<Seconds>(_frame) * FRAME_TIME; }

  UnixTime now() const { return nowMilliseconds() / 1000; }
  std::int64_t nowMilliseconds() const;

  /// Moments outside the years 1 to 9999 count as the nearest one inside.
  LocalTime local(UnixTime moment) const;

private:
  std::optional<Stepped> _stepped;
  std::int64_t _frame = 0;
};

inline Global<Clock> G_Clock{"G_Clock"};

}  // namespace vorla
