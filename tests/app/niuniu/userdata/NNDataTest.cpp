/*
 * Follows a server message from its JSON to the listeners of the table. Records decode the fields
 * and drop entries that could not serve as an index, such as an area beyond the fourth. The router
 * then claims the codes it knows and raises their events with the decoded record, while refusals
 * go to the hall's own events instead. Broadcast notices take a separate path into a queue that
 * fills over time, so that test moves the clock.
 */
#include "app/lobby/common/VorlaEvent.h"
#include "app/lobby/network/VorlaNetworkMgr.h"
#include "app/niuniu/configs/AudioHelper.h"
#include "app/niuniu/configs/CardMapping.h"
#include "app/niuniu/configs/NNCommand.h"
#include "app/niuniu/configs/NNEvent.h"
#include "app/niuniu/userdata/NNData.h"
#include "app/niuniu/userdata/records/NiuNiuRecords.h"
#include "engine/input/EventBus.h"
#include "support/Hall.h"

namespace vorla::test {
namespace {

using namespace nn;
using NiuniuRouter = HallTest;

// Wraps a result as a successful reply, with state 0. The router raises an event when the result
// is there.
Json Envelope(const Json& result) {
  return Json::object({{"state", 0}, {"result", result}});
}

// For literals that are known to parse: the result is dereferenced without a check.
Json Parsed(std::string_view text) {
  return *Json::parse(text);
}

TEST(NiuniuRecords, DecodeEachFieldOnceAndCheckWhatNamesAnIndex) {
  // Mixes good entries with ones to drop. Areas "9" and "x" and seat "0" name no place, "zz" is no
  // card, and hand type 11 lies past the last type, 10. Numbers and truth values also arrive as
  // text.
  const auto enter = NiuNiuEnterInfo::From(Parsed(R"({
    "wager_cd": 0, "positions": [], "investments": {"2": 300, "9": 5, "x": 1},
    "seat_info": {"1": {"player_id": 7, "gold": 250000}, "8": {"nickname": "乙"}, "0": {}},
    "handful_cards": [{"cards": ["11", "2a", "4d", "zz", "01"], "type": 11, "win": "true"},
                      {"cards": []}, {"cards": []}, {"cards": []}, {"cards": [], "type": 10}],
    "configs": {"count_card_cd": "12", "kict_limit": "3",
                "wager_gear": [{"limit": [0, -1], "amount": [1, 2, 3, 4, 5]}, {"limit": [1]}]}})"));
  EXPECT_EQ(enter.wager_cd, 0);
  // An empty array stands for a map without entries. It is present, which differs from a field
  // that was not sent.
  ASSERT_TRUE(enter.positions);
  EXPECT_EQ(*enter.positions, AreaMap{});
  ASSERT_TRUE(enter.investments);
  EXPECT_EQ(*enter.investments, (AreaMap{std::nullopt, 300, std::nullopt, std::nullopt}));
  ASSERT_TRUE(enter.seat_info);
  EXPECT_EQ((*enter.seat_info)[0]->gold, 250'000);
  // Keys count from 1 and the array from 0, so seat "8" is at index 7.
  EXPECT_EQ((*enter.seat_info)[7]->nickname, "乙");
  EXPECT_FALSE((*enter.seat_info)[1]);
  ASSERT_TRUE(enter.handful_cards);
  // A bad card is left out and the others close up, so four cards remain of five.
  EXPECT_EQ((*enter.handful_cards)[0].cards, (std::vector<std::string>{"11", "2a", "4d", "01"}));
  EXPECT_FALSE((*enter.handful_cards)[0].type);
  EXPECT_TRUE((*enter.handful_cards)[0].win);
  EXPECT_EQ((*enter.handful_cards)[4].type, 10);
  EXPECT_EQ(enter.configs->count_card_cd, 12);
  EXPECT_EQ(enter.configs->kict_limit, 3);
  // The gear that has no amounts is dropped. In the one kept, an upper limit of -1 means that
  // there is none.
  ASSERT_EQ(enter.configs->wager_gear->size(), 1U);
  EXPECT_FALSE(enter.configs->wager_gear->front().most);
  EXPECT_FALSE(enter.configs->config_candidate_options);

  // A deal is five hands. Two make the whole field absent, so that code indexing the hands never
  // meets a short list.
  EXPECT_FALSE(NiuNiuEnterInfo::From(Parsed(R"({"handful_cards": [{}, {}]})")).handful_cards);
  EXPECT_FALSE(NiuNiuEnterInfo::From(Json::object()).wager_cd);

  EXPECT_TRUE(BankerQuitReply::From(Parsed(R"({"force": null, "bet": 1})")).force == false);
  EXPECT_TRUE(BankerQuitReply::From(Parsed(R"({"force": 0})")).force);
  // A count too large to draw is cut down to the maximum, where a position or seat out of range is
  // dropped altogether.
  EXPECT_EQ(BetChangedPush::From(Parsed(R"({"maxbet": "99999"})")).maxbet, MAX_CHIPS_PER_AREA);
  EXPECT_FALSE(WagerReply::From(Parsed(R"({"position": 5, "num": 10})")).position);
  EXPECT_FALSE(WageredSeatPush::From(Parsed(R"({"seat_id": 0})")).seat_id);

  // Each candidate is a JSON text inside the JSON array and is parsed a second time. Entries that
  // fail, or are no text, are skipped without losing the rest.
  const auto queue = CandidateReply::From(Parsed(
      R"({"candidates": ["{\"num\": 5000000, \"name\": \"甲\", \"id\": 3}", "not json", 7]})"));
  ASSERT_EQ(queue.candidates.size(), 1U);
  EXPECT_EQ(queue.candidates[0].num, 5'000'000);
  // The rounds are JSON texts too. True counts as a value or as the text "true"; "yes" and missing
  // areas count as false.
  const auto trend = HistoryReply::From(
      Parsed(R"({"histories": ["{\"1\": true, \"2\": \"true\", \"3\": \"yes\"}", "{}"]})"));
  ASSERT_EQ(trend.histories->size(), 2U);
  EXPECT_EQ((*trend.histories)[0], (NiuNiuHistory{true, true, false, false}));
}

TEST(NiuniuRecords, CardPicturesAndSoundFiles) {
  // The first character is the suit and the second the rank in hexadecimal, so "2a" is a ten and
  // "4c" a queen. Suits 1 and 3 share their picture, suit 5 and rank e do not exist, and "00" is a
  // joker.
  EXPECT_EQ(CardMapping("11"), "dz_a_r.png");
  EXPECT_EQ(CardMapping("2a"), "dz_10_b.png");
  EXPECT_EQ(CardMapping("1c"), CardMapping("3c"));
  EXPECT_EQ(CardMapping("4c"), "dz_q_b.png");
  EXPECT_EQ(CardMapping("00"), "joker_black.png");
  EXPECT_FALSE(CardMapping("5a"));
  EXPECT_FALSE(CardMapping("1e"));
  EXPECT_EQ(GetCardMappingColorName("3c").big, "dz_q_h_pic.png");
  EXPECT_EQ(GetCardMappingColorName("19").small, "dz_d_2.png");

  EXPECT_EQ(AudioHelper::EffectFile(AudioHelper::SEND_CARD), AudioHelper::SEND_CARD);
  EXPECT_EQ(AudioHelper::TypeCall(10), "niuniu/music/type10.mp3");
  EXPECT_FALSE(AudioHelper::TypeCall(11));
  EXPECT_FALSE(AudioHelper::TypeCall(-1));
}

TEST_F(NiuniuRouter, ClaimsItsCodesRaisesTheirEventsAndDropsAReplyWithoutResult) {
  enterLobby();
  NNData& router = GetNNData();
  EXPECT_EQ(&router, &GetNNData());

  std::vector<std::int64_t> golds;
  int refreshes = 0;
  // Dereferences the bet at once, so an event raised for the reply without a result would not pass
  // unnoticed.
  const auto wager = G_Events->subscribe(
      NNEvent::NiuNiu_Wager, [&](const WagerReply& reply) { golds.push_back(*reply.bet); });
  const auto refresh = G_Events->subscribe(NNEvent::RefreshPlayerData, [&] { ++refreshes; });

  EXPECT_TRUE(router.OnMessage(NNCommand::NiuNiu_Wager, Envelope(Json::object({{"bet", 9}}))));
  // Without a result the code is still claimed, so the return value says whose message it is and
  // not whether an event was raised.
  EXPECT_TRUE(router.OnMessage(NNCommand::NiuNiu_Wager, Json::object({{"state", 0}})));
  EXPECT_TRUE(router.OnMessage(NNCommand::RefreshPlayerData, Json::object()));
  EXPECT_TRUE(router.OnMessage(NNCommand::RefreshPlayerData, Envelope(Json::object())));
  // A code of the hall is refused, which leaves it to others.
  EXPECT_FALSE(router.OnMessage(VorlaCommand::GET_MAIL_LIST, Envelope(Json::object())));
  EXPECT_EQ(golds, std::vector<std::int64_t>{9});
  EXPECT_EQ(refreshes, 1);
}

TEST_F(NiuniuRouter, RefusalsReachTheHallAndNotTheTable) {
  enterLobby();
  // Called so that the router exists before the replies arrive.
  GetNNData();
  int wagers = 0;
  int goldNotEnough = 0;
  std::vector<int> errors;
  const auto a = G_Events->subscribe(NNEvent::NiuNiu_Wager, [&](const WagerReply&) { ++wagers; });
  const auto b = G_Events->subscribe(VorlaEvent::GOLD_NOT_ENOUGH, [&] { ++goldNotEnough; });
  const auto c =
      G_Events->subscribe(VorlaEvent::MSG_ERROR, [&](int state) { errors.push_back(state); });
  // State -24 has an event of its own and is kept out of MSG_ERROR, which receives the -1 of the
  // second refusal.
  server.refuse(NNCommand::NiuNiu_Wager, -24);
  G_VorlaNetworkMgr->SendMsg(NNCommand::NiuNiu_Wager, Json::object({{"position", 1}}));
  // Lets the first reply arrive before the next refusal is set up.
  advance(1);
  server.refuse(NNCommand::NiuNiu_Wager, -1);
  G_VorlaNetworkMgr->SendMsg(NNCommand::NiuNiu_Wager, Json::object({{"position", 1}}));
  advance(1);
  EXPECT_EQ(wagers, 0);
  EXPECT_EQ(goldNotEnough, 1);
  EXPECT_EQ(errors, std::vector<int>{-1});
}

TEST_F(NiuniuRouter, QueuesBroadcastNoticesByTheirCountOrTheirWindow) {
  enterLobby();
  NNData& router = GetNNData();
  // Empties the queue first, as the sizes below count everything in it.
  router.GetNotices().CleanDisplayInMarquee();
  const UnixTime now = G_Clock->now();
  // The times are offsets in seconds from now, so -1 is a window that is already open.
  const auto notice = [&](std::string id, int count, UnixTime from, UnixTime until) {
    return Json::object({{"id", id},
                         {"count", count},
                         {"start_time", now + from},
                         {"end_time", now + until},
                         {"frequency", 20},
                         {"new_content", id},
                         {"notice_type", 0}});
  };
  const Json list = Json::array(
      {notice("burst", 3, 0, 0), notice("later", 0, 60, 120), notice("open", 0, -1, 50)});
  // Six notices are waiting right after the two equal broadcasts. Two more have joined after 130
  // seconds, by when the last window, ending at 120, has closed.
  router.OnMessage(NNCommand::NiuNiu_B_Broadcast, Envelope(list));
  router.OnMessage(NNCommand::NiuNiu_B_Broadcast, Envelope(list));
  EXPECT_EQ(router.GetNotices().GetDisplayMsg().size(), 6U);
  advance(130);
  EXPECT_EQ(router.GetNotices().GetDisplayMsg().size(), 8U);
}

}  // namespace
}  // namespace vorla::test
