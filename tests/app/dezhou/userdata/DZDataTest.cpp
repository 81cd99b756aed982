/*
 * Feeds server messages to DZData and checks what it keeps and which events it raises. OnMessage()
 * takes a code and a wrapped reply, stores what belongs to it, raises the matching event on
 * G_Events and returns whether the code was its own. The first three tests call it directly on a
 * local object, while the last goes through the connections of the game and the hall to the shared
 * one.
 */
#include "app/dezhou/common/CommonDZ.h"
#include "app/dezhou/common/records/HandRecordsDZ.h"
#include "app/dezhou/userdata/DZData.h"
#include "app/lobby/network/GameNetworker.h"
#include "engine/input/EventBus.h"
#include "peers/dezhou/DezhouPeers.h"
#include "support/Hall.h"

namespace vorla::test {
namespace {

namespace Code = dz::VorlaCommand;
namespace Event = dz::VorlaEvent;
using DZRouter = HallTest;

// Wraps a result as a successful reply. Text that does not parse becomes a default Json instead of
// failing the test here.
Json reply(std::string_view result) {
  return Json::object({{"state", 0}, {"result", Json::parse(result).value_or(Json())}});
}

TEST_F(DZRouter, RaisesEachRoutedCodeOnceAndLetsTheOthersPass) {
  boot();
  dz::DZData data;
  std::vector<std::string> heard;
  // Declared after `heard`, so the subscriptions end before the list that their callbacks write
  // to.
  std::vector<Subscription> ears;
  const auto listen = [&](auto event) {
    ears.push_back(G_Events->subscribe(event, [&heard, event] { heard.emplace_back(event.name); }));
  };
  listen(Event::DZ_DATA_INTERACTION);
  listen(Event::DZ_GOTO_ROOM);
  listen(Event::DZ_HAVE_BET);
  listen(Event::DZ_GET_ROOM_LIST);
  listen(Event::DZ_KICKED_OUT);
  listen(Event::DZ_RELIEF_GIFT);
  listen(Event::DZ_OUT_CARD);

  // A claimed row with nothing heard is a message that is taken but lacks what its event needs,
  // such as a null result, a room without its table or a bet without its type. An unclaimed code
  // returns false.
  const struct {
    dz::Command code;
    const char* result;
    bool claimed;
    const char* heard;
  } rows[] = {
      {Code::DZ_DATA_INTERACTION, "{}", true, "DZ_DATA_INTERACTION"},
      {Code::DZ_DATA_INTERACTION, "null", true, ""},
      {Code::DZ_GOTO_ROOM, R"({"table": {"id": 1}})", true, "DZ_GOTO_ROOM"},
      {Code::DZ_GOTO_ROOM, R"({"cards": []})", true, ""},
      {Code::DZ_HAVE_BET, R"({"sit_id": 9})", true, ""},
      {Code::DZ_HAVE_BET, R"({"sit_id": 2, "type": "call"})", true, "DZ_HAVE_BET"},
      {Code::DZ_GET_ROOM_LIST, "{}", true, "DZ_GET_ROOM_LIST"},
      {Code::DZ_KICKED_OUT, "null", true, ""},
      {Code::DZ_RELIEF_GIFT, "null", true, ""},
      {Code::DZ_RELIEF_GIFT, "{}", true, "DZ_RELIEF_GIFT"},
      {Code::DZ_OUT_CARD, R"({"sit_id": 5})", true, "DZ_OUT_CARD"},
      {Code::DZ_ROOM_LIST_CHANGE, "{}", true, ""},
      {Code::DZ_FAST_ENTER, "{}", false, ""},
      {Code::DZ_CHANGE_TABLE, "{}", false, ""},
      {Code::DZ_LOGOUT_ROOM, "{}", false, ""},
      {dz::Command{400099}, "{}", false, ""},
  };
  for (const auto& row : rows) {
    heard.clear();
    EXPECT_EQ(data.OnMessage(row.code, reply(row.result)), row.claimed)
        << static_cast<int>(row.code) << row.result;
    EXPECT_EQ(heard.empty() ? "" : heard.front(), std::string(row.heard))
        << static_cast<int>(row.code) << row.result;
    // The comparison above reads the first event alone, so this catches a code that is raised
    // twice.
    EXPECT_LE(heard.size(), 1U);
  }
}

TEST_F(DZRouter, KeepsTheLoginBeforeItIsHeardAndTheGoldOnlyFromAWholeChange) {
  boot();
  dz::DZData data;
  std::optional<dz::Chips> goldWhenHeard;
  // Reads the gold from inside the event, which proves that the login is stored before listeners
  // run. 7000000000 does not fit in 32 bits, so a narrower type on the way would show.
  auto ear = G_Events->subscribe(Event::DZ_LOGIN,
                                 [&](const dz::LoginInfoDZ&) { goldWhenHeard = data.GetGold(); });

  data.OnMessage(Code::DZ_LOGIN, reply(R"({"msg": "停服", "id": 5, "gold": 7000000000})"));
  EXPECT_EQ(goldWhenHeard, 7'000'000'000);
  EXPECT_EQ(data.GetUserInfo().msg, "停服");
  EXPECT_EQ(data.GetUserInfo().id, dz::IdDZ::From(Json(5)));

  // The first change has no old part and the second no new gold, so both leave the amount alone.
  data.OnMessage(Code::DZ_GOLD_CHANGE, reply(R"({"new": {"gold": 1}})"));
  data.OnMessage(Code::DZ_GOLD_CHANGE, reply(R"({"old": {}, "new": {}})"));
  EXPECT_EQ(data.GetGold(), 7'000'000'000);
  EXPECT_TRUE(data.OnMessage(Code::DZ_GOLD_CHANGE, reply(R"({"old": {}, "new": {"gold": 3}})")));
  EXPECT_EQ(data.GetGold(), 3);
}

TEST_F(DZRouter, QueuesTheNoticesOfItsTickerWithTheirTables) {
  boot();
  dz::DZData data;
  const auto now = std::to_string(G_Clock->now());
  // Notice 1 has a count of 2 and so gives two lines. Notice 2 gives none with its count and
  // frequency at 0, although the 9 appended to the current time keeps its end ahead. Notice 3
  // names no table, hence no @ in its line.
  data.OnMessage(Code::DZ_MARQUEE, reply(R"([
      {"id": 1, "count": 2, "new_content": "甲", "notice_type": 0, "table_id": 31},
      {"id": 2, "count": 0, "new_content": "乙", "notice_type": 0, "start_time": 0,
       "end_time": )" + now + R"(9, "frequency": 0},
      {"id": 3, "count": 1, "new_content": "丙", "notice_type": 1}])"));
  std::string lines;
  while (const auto line = data.GetNotices().TakeLine()) {
    lines += line->content + (line->tableId ? "@" + line->tableId->Text() : "") + " ";
  }
  EXPECT_EQ(lines, "甲@31 甲@31 丙 ");
}

TEST_F(DZRouter, JoinsEachConnectionOnceHoweverOftenItIsAddedAndLeavesAtOnce) {
  enterLobby();
  chooseCell("List_games", 1);
  ASSERT_TRUE(waitUntil([] { return static_cast<bool>(showing("Button_quick_start")); }));
  dz::DZData& data = dz::GetDZData();
  ASSERT_TRUE(data.IsDelegate());
  // As when Hold'em is shown again after leaving it by another way than its exit.
  data.addToDelegate();

  int heard = 0;
  auto ear = G_Events->subscribe(Event::DZ_DATA_INTERACTION, [&heard] { ++heard; });
  // Sends the same code once over each connection. Two events are therefore right, and a second
  // registration on either would raise the number.
  const auto pushBoth = [this] {
    gamePeers<DezhouPeers>().dezhou.push(Code::DZ_DATA_INTERACTION);
    server.push(Code::DZ_DATA_INTERACTION);
    advance();
  };
  pushBoth();
  EXPECT_EQ(heard, 2);

  data.OnClear();
  pushBoth();
  EXPECT_EQ(heard, 2);
  EXPECT_FALSE(data.IsDelegate());
}

}  // namespace
}  // namespace vorla::test
