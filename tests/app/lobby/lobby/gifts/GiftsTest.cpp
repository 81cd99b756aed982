/*
 * Checks the gifts pushed to a player in the lobby: the newcomer's reveal and the choice that
 * follows, the daily gifts, the purchase offers and the envelope rain. push() plays a server
 * message and lets time pass, and reachChoice() goes through the whole reveal for tests that start
 * at the choice. What a button did is read from the sign-in requests, the reported steps and the
 * calls made to the host.
 */
#include "app/lobby/lobby/gifts/VorlaRedEnvelopeAni.h"
#include "app/lobby/userdata/records/rewards/Gifts.h"
#include "support/Hall.h"

namespace vorla::test {
namespace {

using namespace BOX_TYPE;
using enum VorlaCommand;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Time from the push until the choice box is on top. Waiting less would leave the reveal open and
// fail the check in reachChoice().
constexpr Seconds WHOLE_REVEAL = 6.5;

class Gifts : public DeviceTest {
protected:
  void SetUp() override {
    enterLobby();
    // Entering the lobby makes requests and host calls of its own; without clearing them the
    // checks for empty or exact lists would see those too.
    server.forgetRequests();
    host().calls.clear();
  }

  void push(VorlaCommand code, std::string_view result = "{}", Seconds then = MOMENT) {
    server.push(code, Json::parse(result).value());
    advance(then);
  }

  // The room is passed as Json because the server may name it as a string or a number, and tests
  // use both.
  void reachChoice(const Json& room) {
    server.answer(RECEIVE_NOVICE_GIFT, Json::object({{"room_id", room}}));
    push(PUSH_NOVICE_GIFT, "{}", WHOLE_REVEAL);
    ASSERT_TRUE(onTop(MB_NEW_NOVICE_GIFT));
  }

  void leave() { settings.IsTv() ? press(KeyName::Back) : tap("Button_close"); }

  static bool showsRooms() { return static_cast<bool>(showing("List_rooms")); }

  bool reported(const char* step) const {
    // The step is searched for in the dumped text, so the check does not depend on which member
    // holds it.
    return std::ranges::any_of(server.received(TAKE_TOKEN_ACTION), [step](const Json& data) {
      return data.dump().find(step) != std::string::npos;
    });
  }
};
VORLA_ON_BOTH_DEVICES(Gifts);

TEST_P(Gifts, TheRevealIgnoresInputAndHandsOverToTheChoice) {
  push(PUSH_NOVICE_GIFT);
  EXPECT_TRUE(G_Settings->VORLA_IS_NEW_USER);
  EXPECT_THAT(server.received(RECEIVE_NOVICE_GIFT), IsEmpty());
  // Neither Back nor a tap may cut the reveal short: both amounts appear afterwards and the choice
  // still follows.
  press(KeyName::Back);
  tapAt({960, 540}, 1.2);
  EXPECT_EQ(textOf("Text_gold"), "2000金币");
  EXPECT_EQ(textOf("Text_ticket"), "30奖券");
  picture("first_gift");

  advance(4.2);
  EXPECT_EQ(boxCount(), 1);
  picture("first_game_choice");
  leave();
  EXPECT_TRUE(reported("新手引导-返回按钮"));
  EXPECT_TRUE(onTop(MB_ROTARY_TABLE));
}

TEST_P(Gifts, TheRevealEndsWhenNoGiftCanCome) {
  const auto revealing = [] { return static_cast<bool>(MsgBoxMgr().isMessageBox(MB_FIRST_GIFT)); };
  // A refusal ends the reveal within 1.6 seconds, with no long wait.
  server.refuse(RECEIVE_NOVICE_GIFT, -1);
  push(PUSH_NOVICE_GIFT, "{}", 1.6);
  EXPECT_FALSE(revealing());

  server.stall(RECEIVE_NOVICE_GIFT);
  push(PUSH_NOVICE_GIFT, "{}", 2);
  // A body with a state but no gift does not count as an answer, so the reveal goes on until its
  // own time limit, which falls within the next 30 seconds.
  server.pushBody(RECEIVE_NOVICE_GIFT, R"({"state": 0})");
  advance();
  EXPECT_TRUE(revealing());
  advance(30);
  EXPECT_FALSE(revealing());

  push(PUSH_NOVICE_GIFT, "{}", 2);
  // Losing the connection ends the reveal at once, without waiting for that limit.
  server.drop();
  advance();
  EXPECT_FALSE(revealing());
}

TEST_P(Gifts, ChoosingDoudizhuSignsUpForTheNamedRoom) {
  reachChoice("100002");
  choose("Button_left", 1);
  EXPECT_TRUE(showsRooms());
  // The room goes back exactly as it came, as a string and not as a number.
  EXPECT_THAT(server.received(DDZ_SIGN_IN), ElementsAre(Json::object({{"roomId", "100002"}})));
  EXPECT_TRUE(reported("新手引导-左按钮"));
}

TEST_P(Gifts, TheRedEnvelopeRoomAsksBeforeSigningUp) {
  reachChoice(2000000);
  settings.IsTv() ? press(KeyName::Ok) : tap("Button_ddz");
  EXPECT_TRUE(onTop(MB_DDZ_RED_ENVELOPE_SIGN_UP));
  EXPECT_EQ(boxCount(), 1);
  // This room opens its own sign-up box in place of the choice, and nothing is sent until the
  // player agrees.
  EXPECT_THAT(server.received(DDZ_SIGN_IN), IsEmpty());
}

TEST_P(Gifts, ChoosingHoldemAsksForAQuickSeat) {
  reachChoice(0);
  choose("Button_right");
  EXPECT_TRUE(G_Settings->GLOBAL_AUTODZ);
  EXPECT_TRUE(reported("新手引导-右按钮"));
  EXPECT_FALSE(MsgBoxMgr().isMessageBox(MB_NEW_NOVICE_GIFT));
}

TEST_P(Gifts, TheFirstDaysGiftSignsUpHoweverItIsClosed) {
  push(NOVICE_GIFT, R"({"reward": "GOLD,500|TICKET,9", "day": 1, "remain_day": "3", "roomId": 7})",
       2.5);
  EXPECT_EQ(textOf("getGold"), "500");
  EXPECT_EQ(textOf("Text_remaining"), "3");
  picture("novice_gift");
  // On the first day merely closing the box is enough to sign up for the room it names.
  leave();
  advance();
  EXPECT_TRUE(showsRooms());
  EXPECT_THAT(server.received(DDZ_SIGN_IN), ElementsAre(Json::object({{"roomId", 7}})));
}

TEST_P(Gifts, ALaterDaysGiftOnlyOffersTheRooms) {
  // The reward has no amount and the box still opens. With remain_day at 0 the last-time picture
  // replaces the number of remaining days.
  const char* gift = R"({"reward": "GOLD", "day": 2, "remain_day": 0, "roomId": 7})";
  push(NOVICE_GIFT, gift);
  EXPECT_TRUE(showing("Sprite_last_time"));
  EXPECT_FALSE(showing("Sprite_remaining"));
  leave();
  EXPECT_FALSE(showsRooms());

  push(NOVICE_GIFT, gift);
  choose("btnGoto", 1);
  EXPECT_TRUE(showsRooms());
  EXPECT_THAT(server.received(DDZ_SIGN_IN), IsEmpty());
}

TEST_P(Gifts, OffersSellTheirGoodsAndCloseOnAnyPayment) {
  // An offer without goods still opens, but its button must not start a payment.
  push(LUCKY_GIFT);
  choose("btnBuy");
  EXPECT_THAT(host().calls, IsEmpty());
  leave();

  push(LUCKY_GIFT, R"({"goodsId": 3001})", 2.5);
  picture("lucky_gift");
  choose("btnBuy");
  push(FIRST_GIFT_BUY, R"({"goodsid": "3002", "picture_url": "file:///etc/passwd"})");
  picture("first_purchase");
  choose("Button_buy");
  EXPECT_THAT(host().calls, ElementsAre("pay 3001", "pay 3002"));
  // Starting the payments leaves both offers open; they wait for the state of the payment.
  EXPECT_EQ(boxCount(), 2);

  // The payment is for 3002 only, yet the offer for 3001 closes as well, leaving just the tip.
  push(GET_PAY_STATE, R"({"goodsCfgId": 3002})");
  EXPECT_EQ(boxCount(), 1);
  EXPECT_TRUE(onTop(MB_TIPS));
}

TEST_P(Gifts, ARedEnvelopeRainsOnTheLobby) {
  push(GET_RED_ENVELOPE_SUCCESS, R"({"number": 88})", 1.1);
  EXPECT_EQ(allShowing<VorlaRedEnvelopeAni>().size(), 1);
  picture("red_envelope_rain");
}

}  // namespace
}  // namespace vorla::test
