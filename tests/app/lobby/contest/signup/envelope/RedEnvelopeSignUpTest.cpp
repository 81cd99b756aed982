/*
 * Checks the sign-up for the red envelope contest, which leads straight to the table when the
 * server agrees. When it refuses for lack of gold, a second box offers a free relief or the shop.
 * The tests shape the server's replies and then look at the open box, the requests and the table.
 */
#include "app/lobby/contest/ContestTest.h"
#include "engine/render/nodes/Sprite.h"

namespace vorla::test {
namespace {

using namespace BOX_TYPE;
using enum VorlaCommand;
using testing::ElementsAre;

class RedEnvelopeSignUp : public ContestTest {
protected:
  void signUpWithoutGold(int reliefs) {
    // The refusal carries a message and the room; the number of reliefs added to it decides which
    // buttons the shortage box shows.
    const auto refusal =
        json(R"({"msg": "红包赛需要携带1000金币，您的金币不够啦", "roomId": 203})");
    server.answer(RED_ENVELOPE_SIGN_UP_JJ_DDZ_RESULT,
                  Json(refusal).set("free_relief_count", reliefs));
    confirm("Button_sign_in");
    ASSERT_TRUE(onTop(MB_GOLD_NOT_ENOUGH_REDDZ));
  }
};
VORLA_ON_BOTH_DEVICES(RedEnvelopeSignUp);

TEST_P(RedEnvelopeSignUp, ShowsTheWinnersAndLeadsStraightToTheTable) {
  enter();
  // A reply with only a rule must still open the box, with the winners' places hidden. The full
  // fixture is restored afterwards.
  server.answer(RED_ENVELOPE_SIGN_UP_JJ_DDZ, json(R"({"rule": "随到随打"})"));
  openRoom(RED_ENVELOPE);
  EXPECT_EQ(textOf("Text_rule"), "随到随打");
  EXPECT_FALSE(showing("Node_winner_1"));
  dismiss("Button_close");

  server.restore(RED_ENVELOPE_SIGN_UP_JJ_DDZ);
  openRoom(RED_ENVELOPE);
  EXPECT_EQ(textOf("Node_winner_1/Text_amount"), "￥88.8");
  EXPECT_EQ(textOf("Node_winner_5/Text_nickname"), "一手好牌");
  EXPECT_EQ(showing("Node_winner_4/Sprite_head").as<Sprite>()->picture(),
            "headpic/vl_headpic2.png");
  picture("envelope-sign-up");
  confirm("Button_sign_in");
  EXPECT_THAT(server.received(RED_ENVELOPE_SIGN_UP_JJ_DDZ_RESULT),
              ElementsAre(json(R"({"is_from_hall": true, "roomId": 203})")));
  EXPECT_EQ(table, RED_ENVELOPE);
}

TEST_P(RedEnvelopeSignUp, AFreeReliefMakesUpForMissingGold) {
  enter();
  openRoom(RED_ENVELOPE);
  signUpWithoutGold(2);
  EXPECT_EQ(textOf("Text_count"), "(剩2次)");
  // The shop has the focus even though a free relief is available.
  EXPECT_EQ(focused(), "Button_shop");
  picture("envelope-gold-shortage");
  choose("Button_resurrection");
  EXPECT_THAT(roomsSent(RESURRECTION_RED_ENVELOPE_DDZ), ElementsAre(RED_ENVELOPE));
  EXPECT_EQ(table, RED_ENVELOPE);
}

TEST_P(RedEnvelopeSignUp, WithoutReliefsOnlyTheShopIsLeft) {
  enter();
  openRoom(RED_ENVELOPE);
  signUpWithoutGold(0);
  EXPECT_FALSE(showing("Button_resurrection"));
  // Without the relief button the shop button moves to the middle, at x = 960.
  EXPECT_NEAR(showing("Button_shop")->worldBox().center().x, 960, 0.1);
  choose("Button_shop");
  EXPECT_TRUE(onTop(MB_SHOP));
  press(KeyName::Back);
  // The shop opened above the sign-up box, so Back returns the player there and not to the lobby.
  EXPECT_TRUE(onTop(MB_DDZ_RED_ENVELOPE_SIGN_UP));
}

}  // namespace
}  // namespace vorla::test
