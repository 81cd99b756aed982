/*
 * Follows notices across the lobby's marquee and checks when the horn button beside them works.
 * The list is emptied or filled before entering the lobby, further notices are pushed, and the
 * tests then measure labels after moving the clock. Distances allow a few units, since the strip
 * moves frame by frame.
 */
#include "engine/render/text/Label.h"
#include "support/Hall.h"

namespace vorla::test {
namespace {

Json notices(std::initializer_list<const char*> contents) {
  Json list = Json::array();
  for (const char* content : contents) {
    // The size of the list so far serves as id, so the notices get 0, 1 and so on and stay
    // distinct.
    list.push(Json::object(
        {{"id", list.size()}, {"count", 1}, {"notice_type", 1}, {"new_content", content}}));
  }
  return list;
}

Handle<Label> labelWith(std::string_view text) {
  for (const auto& label : allShowing<Label>()) {
    if (label->text() == text) return label;
  }
  // Throwing ends the test with the missing text in the message instead of handing on an empty
  // handle.
  throw Fault("no label says " + std::string(text));
}

using Ticker = HallTest;

TEST_F(Ticker, ColouredNoticesCrossInAChainAndThenTheStripHides) {
  server.answer(VorlaCommand::MARQUEE, Json::array());
  enterLobby();
  EXPECT_FALSE(showing("Panel_marquee"));

  // The ampersand starts a new piece and the bar sets off its colour, so 阿芳 becomes a label of its
  // own in FF0000.
  server.push(VorlaCommand::MARQUEE, notices({"恭喜&阿芳|FF0000", "第二条"}));
  advance();
  const auto name = labelWith("阿芳");
  const auto next = labelWith("第二条");
  EXPECT_EQ(name->style().color, Color::hex(0xFF0000));
  EXPECT_NEAR(next->worldBox().left() - name->worldBox().right(), 100, 3);

  const float width = showing("Panel_marquee")->size().width;
  const float before = next->worldBox().left();
  advance(8);
  // The chain moves one strip width in 8 seconds. Three more carry its end out, and then the strip
  // hides.
  EXPECT_NEAR(before - next->worldBox().left(), width, 3);
  EXPECT_TRUE(showing("Button_horn"));
  advance(3);
  EXPECT_FALSE(showing("Panel_marquee"));
}

TEST_F(Ticker, TheHornOpensItsBox) {
  enterLobby();
  tap("Button_horn");
  EXPECT_TRUE(onTop(BOX_TYPE::MB_HORN));
}

TEST_F(Ticker, ANoticeThatRepeatsFasterThanItScrollsDoesNotPileUp) {
  // Due every 0.01 seconds and practically without end, this notice repeats far faster than it can
  // cross.
  const Json flood = Json::object({{"id", 1},
                                   {"notice_type", 1},
                                   {"new_content", "公告"},
                                   {"end_time", INT_MAX * 2.0},
                                   {"frequency", 0.01}});
  server.answer(VorlaCommand::MARQUEE, Json::array({flood}));
  enterLobby();
  advance(2);
  const auto chain = showing("Panel_marquee")->children().size();
  advance(20);
  EXPECT_GT(chain, 1U);
  // What the chain held after 2 seconds is the measure: 20 seconds later it may hold one node more
  // at most.
  EXPECT_LE(showing("Panel_marquee")->children().size(), chain + 1);
}

TEST_F(Ticker, TheHornIsDeadUnlessTheServerOpensIt) {
  server.answer(VorlaCommand::LOGIN,
                server.fixture(VorlaCommand::LOGIN).set("is_open_horn", false));
  enterLobby();
  tap("Button_horn");
  EXPECT_EQ(boxCount(), 0U);
}

}  // namespace
}  // namespace vorla::test
