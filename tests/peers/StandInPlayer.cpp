/*
 * Clamps a new balance at 0 and stores it before calling the watchers, so a watcher that reads the
 * balance sees the new value.
 */
#include "peers/StandInPlayer.h"

#include <algorithm>
#include <utility>

namespace vorla::test {

void StandInPlayer::change(std::int64_t& balance, std::int64_t now,
                           const std::vector<Watcher>& watchers) {
  now = std::max<std::int64_t>(now, 0);
  if (now == balance) return;
  const std::int64_t old = std::exchange(balance, now);
  for (const Watcher& watcher : watchers) {
    watcher(old, now);
  }
}

}  // namespace vorla::test
