#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "app/lobby/userdata/records/messages/MarqueeNotice.h"
#include "engine/core/events/Signal.h"

namespace vorla {

/// Turns the server's notices into the lines that a ticker shows, most urgent class first.
class NoticeQueue {
public:
  /// What becomes of a notice whose window has not opened yet.
  enum class Early { Wait, Ignore };

  static constexpr std::size_t MAX_LINES = 100;
  static constexpr std::size_t MAX_NOTICES = 100;

  explicit NoticeQueue(Early early) : _early(early) {}
  NoticeQueue(const NoticeQueue&) = delete;
  NoticeQueue& operator=(const NoticeQueue&) = delete;

  void Add(const std::vector<MarqueeNotice>& notices);

  const std::deque<MarqueeLine>& GetDisplayMsg() const { return _lines; }
  std::optional<MarqueeLine> TakeLine();
  void CleanDisplayInMarquee() { _lines.clear(); }

  /// Tells of every line that joins, so that an idle ticker need not poll.
  Signal<> lineAdded;

private:
  struct Repeating {
    MarqueeNotice notice;
    Subscription timer;  ///< inactive until the window opens
  };

  void ScheduleMarquee(const MarqueeNotice& notice);
  void Enqueue(const MarqueeLine& line, int count);
  void update();

  Early _early;
  std::deque<MarqueeLine> _lines;
  std::vector<Repeating> _repeating;
  Subscription _ticker;
};

}  // namespace vorla
