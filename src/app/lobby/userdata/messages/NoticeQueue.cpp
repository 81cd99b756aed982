/*
 * Turns notices into ticker lines in two ways: one with a count is queued that many times at once,
 * and one without repeats on a timer while its window is open. `Add` files them and runs `update`,
 * which drops the expired, starts the due timers and calls itself again while any repeating notice
 * is left.
 */
#include "app/lobby/userdata/messages/NoticeQueue.h"

#include <algorithm>

#include "engine/core/Scheduler.h"

namespace vorla {
namespace {

constexpr Seconds TICK = 0.1;
constexpr int LAST_NOTICE_TYPE = 2;

}  // namespace

void NoticeQueue::Add(const std::vector<MarqueeNotice>& notices) {
  for (const MarqueeNotice& notice : notices) {
    ScheduleMarquee(notice);
  }
  update();
}

void NoticeQueue::ScheduleMarquee(const MarqueeNotice& notice) {
  const auto sameId = [&notice](const Repeating& known) { return known.notice.id == notice.id; };
  // Compares with repeating notices only, so a counted notice that arrives twice is queued twice.
  if (std::ranges::any_of(_repeating, sameId)) return;
  if (notice.count > 0) return Enqueue(notice.line, notice.count);

  const UnixTime now = G_Clock->now();
  const bool tooEarly = _early == Early::Ignore && now < notice.start_time;
  if (tooEarly || now >= notice.end_time) return;
  if (notice.frequency <= 0 || _repeating.size() >= MAX_NOTICES) return;
  _repeating.push_back({notice, {}});
}

void NoticeQueue::Enqueue(const MarqueeLine& line, int count) {
  if (line.noticeType < 0 || line.noticeType > LAST_NOTICE_TYPE) return;
  // Lands behind the last line of the same type: a new 0 in 0, 0, 2 goes to the third place. This
  // relies on `_lines` staying sorted by type.
  const auto place =
      std::ranges::upper_bound(_lines, line.noticeType, {}, &MarqueeLine::noticeType);
  _lines.insert(place, std::min(static_cast<std::size_t>(count), MAX_LINES), line);
  // The cut is made at the back, so the highest type numbers are lost first.
  if (_lines.size() > MAX_LINES) _lines.resize(MAX_LINES);
  lineAdded.emit();
}

std::optional<MarqueeLine> NoticeQueue::TakeLine() {
  if (_lines.empty()) return std::nullopt;
  MarqueeLine line = std::move(_lines.front());
  _lines.pop_front();
  return line;
}

void NoticeQueue::update() {
  const UnixTime now = G_Clock->now();
  std::erase_if(_repeating, [now](const Repeating& entry) { return now >= entry.notice.end_time; });
  for (auto& [notice, timer] : _repeating) {
    if (timer.active() || now < notice.start_time) continue;
    // The callback takes its own copy of the line, since entries of `_repeating` move when others
    // are erased or added.
    timer = G_Scheduler->every(notice.frequency, [this, line = notice.line] { Enqueue(line, 1); });
  }
  // The assignment replaces the previous ticker, so a call from `Add` does not start a second
  // chain.
  _ticker = _repeating.empty() ? Subscription() : G_Scheduler->after(TICK, [this] { update(); });
}

}  // namespace vorla
