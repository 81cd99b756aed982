/*
 * Converts durations to frames and tells the time, either from the system or, when stepped, from a
 * fixed start plus the frame count.
 */
#include "engine/core/Clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace vorla {
namespace {

constexpr UnixTime EARLIEST = -62'135'596'800;
constexpr UnixTime LATEST = 253'402'300'799;
constexpr Seconds LONGEST_DURATION = 1e12;

/// Keeps 0.1f, which is a hair over a tenth, at six frames.
constexpr double FRAME_TOLERANCE = 1e-3;

}  // namespace

std::int64_t framesIn(Seconds duration) {
  // Written as a negation so that NaN also gives 0.
  if (!(duration > 0)) return 0;
  const double frames = std::min(duration, LONGEST_DURATION) * FRAMES_PER_SECOND;
  return static_cast<std::int64_t>(std::ceil(frames - FRAME_TOLERANCE));
}

std::int64_t Clock::nowMilliseconds() const {
  // Multiplying before dividing keeps rounding from adding up: frame 1 is at 16 ms and frame 3 at
  // exactly 50.
  if (_stepped) return _stepped->start * 1000 + _frame * 1000 / FRAMES_PER_SECOND;
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

LocalTime Clock::local(UnixTime moment) const {
  std::time_t time = std::clamp(moment, EARLIEST, LATEST);
  std::tm parts{};
  if (_stepped) {
    // The offset is already added, so `gmtime_r` must split the time without applying the
    // machine's own zone.
    time += _stepped->utcOffsetSeconds;
    gmtime_r(&time, &parts);
  } else {
    localtime_r(&time, &parts);
  }
  return {.year = parts.tm_year + 1900,
          .month = parts.tm_mon + 1,
          .day = parts.tm_mday,
          .hour = parts.tm_hour,
          .minute = parts.tm_min,
          .second = parts.tm_sec,
          .weekday = parts.tm_wday};
}

}  // namespace vorla
