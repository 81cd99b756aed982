/*
 * Feeds notices to a queue and drains it into one string, so that both the order and the number of
 * lines are checked.
 */
#include "app/lobby/userdata/messages/NoticeQueue.h"
#include "support/engine/EngineTest.h"

namespace vorla::test {
namespace {

using Notices = EngineTest;

MarqueeNotice burst(std::string text, std::optional<int> type, int count = 1) {
  return {.id = WireId(text), .count = count, .line = {text, type}};
}

MarqueeNotice repeating(std::string text, UnixTime from, UnixTime until, Seconds frequency) {
  const UnixTime now = G_Clock->now();
  return {WireId(text), 0, now + from, now + until, frequency, {text, 0}};
}

std::string drain(NoticeQueue& queue) {
  std::string lines;
  while (const auto line = queue.TakeLine()) {
    lines += line->content;
  }
  return lines;
}

TEST_F(Notices, ShowByClassAndStayWithinTheCap) {
  NoticeQueue queue(NoticeQueue::Early::Wait);
  // Classes 0, 1 and 2 come out in that order, and by arrival within a class; x with class 5 and y
  // with none are dropped.
  queue.Add({burst("d", 2), burst("a", 0, 2), burst("c", 1), burst("x", 5), burst("y", {}),
             burst("b", 0)});
  EXPECT_EQ(drain(queue), "aabcd");

  queue.Add({burst("z", 2, INT_MAX), burst("a", 0)});
  EXPECT_EQ(drain(queue), "a" + std::string(NoticeQueue::MAX_LINES - 1, 'z'));
}

TEST_F(Notices, RepeatWithinTheirWindowAndOnlyTheHallWaitsForALaterOne) {
  NoticeQueue hall(NoticeQueue::Early::Wait);
  NoticeQueue game(NoticeQueue::Early::Ignore);
  // The whole intervals in a window count: 10 / 4 gives 2 lines of n, 7 / 2 gives 3 of l. The
  // first n is already over, the third repeats a running id and z has no frequency, so these add
  // nothing.
  const std::vector notices{repeating("n", -9, 0, 1), repeating("n", 0, 10, 4),
                            repeating("n", 0, 99, 1), repeating("l", 20, 27, 2),
                            repeating("z", 0, 99, 0)};
  hall.Add(notices);
  game.Add(notices);
  advance(60);
  EXPECT_EQ(drain(hall), "nnlll");
  EXPECT_EQ(drain(game), "nn");
}

}  // namespace
}  // namespace vorla::test
