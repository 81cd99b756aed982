/*
 * Runs two tickers side by side on queues with the same notices, one chaining them and one showing
 * them one at a time, and compares which line is moving. The queues are separate because each
 * ticker takes notices out of its own.
 */
#include "app/lobby/mainmgr/Marquee.h"
#include "app/lobby/mainmgr/VorlaMainMgr.h"
#include "app/lobby/userdata/messages/NoticeQueue.h"
#include "support/Hall.h"

namespace vorla::test {
namespace {

using Ticker = HallTest;

// The text serves as the id too, so notices with different texts have different ids.
MarqueeNotice notice(std::string text, std::optional<int> table) {
  MarqueeNotice made{.id = WireId(Json(text)), .count = 1, .line = {text, 0}};
  if (table) made.line.tableId = WireId(Json(*table));
  return made;
}

// Puts the line and its table into one string to compare: "甲@7" with a table, "乙" without one,
// "none" when nothing moves.
std::string moving(const Marquee& ticker) {
  const auto line = ticker.MovingLine();
  if (!line) return "none";
  return line->content + (line->tableId ? "@" + line->tableId->Text() : "");
}

TEST_F(Ticker, OneAtATimeShowsEachNoticeAloneAndKnowsItsTable) {
  enterLobby();
  NoticeQueue chainedQueue(NoticeQueue::Early::Ignore);
  NoticeQueue singleQueue(NoticeQueue::Early::Ignore);
  const auto chained = G_VorlaMainMgr->add<Marquee>(chainedQueue);
  const auto single = G_VorlaMainMgr->add<Marquee>(
      singleQueue, Marquee::Form{.size = Size{1350, 118}, .oneAtATime = true});
  EXPECT_EQ(single->size(), (Size{1350, 118}));

  for (NoticeQueue* queue : {&chainedQueue, &singleQueue}) {
    queue->Add({notice("甲", 7), notice("乙", std::nullopt), notice("丙", std::nullopt)});
  }
  advance(1);
  // After a second the chained ticker has already reached its last notice. The single one still
  // shows its first, with 乙 and 丙 waiting in its queue.
  EXPECT_EQ(moving(*chained), "丙");
  EXPECT_EQ(moving(*single), "甲@7");
  EXPECT_EQ(singleQueue.GetDisplayMsg().size(), 2U);

  ASSERT_TRUE(waitUntil([&] { return moving(*single) == "乙"; }, 12));
  EXPECT_TRUE(single->isVisible());
  // 丙 still has to pass after 乙, and then the empty ticker hides itself.
  ASSERT_TRUE(waitUntil([&] { return !single->isVisible(); }, 30));
  EXPECT_EQ(moving(*single), "none");
}

}  // namespace
}  // namespace vorla::test
