#include "app/lobby/userdata/VorlaAllData.h"
#include "app/lobby/userdata/player/VorlaUserData.h"
#include "support/Hall.h"

namespace vorla::test {
namespace {

using namespace BOX_TYPE;
using enum VorlaCommand;
using testing::ElementsAre;
using testing::IsEmpty;

class GoldSquare : public DeviceTest {
protected:
  void openSquare() {
    // Requests from entering the lobby are dropped here, so the counts in the tests start with the
    // opening of the box.
    server.forgetRequests();
    OpenBox(MB_GOLD_SQUARE);
    advance();
  }

  void fillIn(std::string_view field, std::string_view text) {
    choose(field);
    type(text);
    press(KeyName::Ok);
  }

  void dismissTip(std::string_view text) {
    EXPECT_TRUE(shows(text)) << text;
    CloseBoxOfType(MB_TIPS);
  }
};
VORLA_ON_BOTH_DEVICES(GoldSquare);

TEST_P(GoldSquare, AGuessStaysOpenUntilAReplyCarriesACode) {
  enterLobby();
  openSquare();
  picture("gold_square");
  chooseCell("List", 1);
  EXPECT_EQ(textOf("Text_name"), "小雨点");
  choose("Button_guess");
  dismissTip("请填写金币数");
  EXPECT_THAT(server.received(GS_GUESS), IsEmpty());

  // The field keeps digits only: "8x88" is typed and "888" is sent.
  fillIn("Edit_gold", "8x88");
  picture("gold_square_guess");
  choose("Button_guess");
  EXPECT_THAT(server.received(GS_GUESS),
              ElementsAre(Json::object({{"goods_id", "502"}, {"gold_num", "888"}})));
  dismissTip("再猜猜看");

  // The default reply above left the box open with a tip. This one carries a code, and the guess
  // then leads back to the square.
  server.answer(GS_GUESS, Json::object({{"code", 0}}));
  choose("Button_guess");
  EXPECT_TRUE(onTop(MB_GOLD_SQUARE));
  // One request came from opening the square and one from the guess that was settled.
  EXPECT_EQ(server.received(GS_WELFARE_LIST).size(), 2);
}

TEST_P(GoldSquare, SendingPostsWhatWasTypedAndRefreshesBothLists) {
  enterLobby();
  openSquare();
  choose("Button_send");
  EXPECT_TRUE(shows("让大家来猜"));
  fillIn("Edit_gold", "66");
  picture("gold_square_send");
  choose("Button_send");
  EXPECT_THAT(server.received(GS_SEND),
              ElementsAre(Json::object({{"gold_num", "66"}, {"message", ""}})));
  dismissTip("已放上广场");
  EXPECT_TRUE(onTop(MB_GOLD_SQUARE));
  EXPECT_EQ(server.received(GS_WELFARE_LIST).size(), 2);
  // Opening the square asks for the welfare list alone, so the single request for the operations
  // comes from sending.
  EXPECT_EQ(server.received(GS_OPERATION_LIST).size(), 1);
}

TEST_P(GoldSquare, OnesOwnPostCanBeWithdrawnFromEitherTab) {
  enterLobby();
  Json post = server.fixture(GS_WELFARE_LIST)["list"].at(0);
  // The button for withdrawing belongs to one's own posts, so the post is given the current
  // player's id before the square asks for the list.
  post.set("player_id", G_VorlaAllData->GetUserData().GetUserInfo().id);
  server.answer(GS_WELFARE_LIST, Json::object({{"list", Json::array({post})}}));
  openSquare();
  chooseCell("List", 0);
  EXPECT_EQ(textOf("Text_gold"), "168");
  picture("gold_square_shelve");
  choose("Button_shelve");
  EXPECT_TRUE(onTop(MB_GOLD_SQUARE)) << "no record has matched, so there is no tip";

  choose("Button_operation");
  EXPECT_TRUE(shows("已领取(小雨点)"));
  chooseCell("List", 1);
  picture("gold_square_operations");
  chooseCell("List", 0);
  dismissTip("金币已退回");
  // The welfare tab withdrew post 501 and the operation tab post 490, both with the id as a
  // number, while a guess sends it as text.
  EXPECT_THAT(server.received(GS_SHELVE),
              ElementsAre(Json::object({{"goods_id", 501}}), Json::object({{"goods_id", 490}})));
  EXPECT_EQ(server.received(GS_OPERATION_LIST).size(), 2);
}

TEST_P(GoldSquare, OfflineTheListsStayEmptyAndTheFocusGoesRound) {
  enterLobbyOffline();
  openSquare();
  EXPECT_TRUE(shows("暂无福利。"));
  press({KeyName::Right, KeyName::Down, KeyName::Ok});
  EXPECT_TRUE(shows("暂无操作记录。"));
  EXPECT_TRUE(showing("Panel_empty").as<Widget>()->isHighlighted());
  press({KeyName::Down, KeyName::Left});
  EXPECT_EQ(focused(), "Button_welfare");
  // The television leaves by key and the phone by its button; both must close the last box.
  settings.IsTv() ? press(KeyName::Back) : tap("Button_back");
  EXPECT_EQ(boxCount(), 0);
}

}  // namespace
}  // namespace vorla::test
