/*
 * Tests the box for shouting to everyone, on both devices. Text goes from the input to the server
 * and returns as a line in the scrolling list, while pushes add the lines of strangers. The tests
 * watch that the two do not disturb each other, that a refusal loses nothing, and that the list
 * keeps its length and position.
 */
#include "engine/widget/EditField.h"
#include "engine/widget/ScrollView.h"
#include "support/Hall.h"

namespace vorla::test {
namespace {

using namespace BOX_TYPE;
using enum VorlaCommand;
using testing::ElementsAre;
using testing::IsEmpty;

class Horn : public DeviceTest {
protected:
  void open(int item = SINGLE_HORN_ITEM) {
    OpenBox(MB_HORN, item);
    advance(1);
  }

  void edit() { choose("Edit_content"); }
  void send() { choose("Button_send"); }

  void strangerSays(std::string_view text) {
    server.push(PUSH_HORN, Json::object({{"nickname", "路人"}, {"content", text}}));
    advance();
  }

  static std::string typed() { return showing("Edit_content").as<EditField>()->text(); }
  static Handle<ScrollView> lines() { return showing("ScrollView_content").as<ScrollView>(); }
};
VORLA_ON_BOTH_DEVICES(Horn);

TEST_P(Horn, OnlyThePlayersOwnLineEmptiesTheInput) {
  enterLobby();
  open();
  EXPECT_EQ(textOf("Text_num"), "3");
  edit();
  type("大家好");
  // Lines from others arrive once while the player is typing and once after Ok. Neither may touch
  // the input.
  strangerSays("插一句");
  press(KeyName::Ok);
  strangerSays("再插一句");
  EXPECT_EQ(typed(), "大家好");
  EXPECT_EQ(focused(), "Button_send");
  picture("horn");

  send();
  EXPECT_THAT(server.received(USE_HORN),
              ElementsAre(Json::object({{"item_id", 30001}, {"content", "大家好"}})));
  // The accepted line empties the input and uses up one horn, from 3 to 2.
  EXPECT_EQ(typed(), "");
  EXPECT_TRUE(shows("大家好"));
  EXPECT_EQ(textOf("Text_num"), "2");
}

TEST_P(Horn, NothingIsSentWithoutTextAndARefusalKeepsIt) {
  // A reply with a message is a refusal.
  server.answer(USE_HORN, Json::object({{"msg", "喇叭不足"}}));
  enterLobby();
  open(DAY_HORN_ITEM);
  send();
  EXPECT_TRUE(onTop(MB_TIPS));
  EXPECT_THAT(server.received(USE_HORN), IsEmpty());
  // The tip has to close by itself before the box can take input again.
  ASSERT_TRUE(waitUntil([] { return onTop(MB_HORN); }));

  edit();
  type("喂");
  // Back ends the typing here but keeps the text, so it can still be sent.
  press(KeyName::Back);
  send();
  // The item the box was opened with decides which horn is used.
  EXPECT_EQ(server.received(USE_HORN).at(0)["item_id"], Json(30002));
  EXPECT_TRUE(shows("喇叭不足"));
  EXPECT_EQ(typed(), "喂");
}

TEST_P(Horn, SwitchingShowsTheOtherCountAndRetiresThePhonesHint) {
  enterLobby();
  open(DAY_HORN_ITEM);
  EXPECT_FALSE(showing("Sprite_horn_num"));
  EXPECT_EQ(static_cast<bool>(showing("Sprite_horn_click_change")), !settings.IsTv());
  choose("Button_horn");
  EXPECT_EQ(textOf("Text_num"), "3");
  if (settings.IsTv()) {
    EXPECT_EQ(focusRingsShowing(), 1);
    picture("horn_switch");
    press({KeyName::Right, KeyName::Right});
    EXPECT_EQ(focused(), "Button_send");
  }
  // The hint was on the phone before the switch. It must stay away even in a box opened anew.
  press(KeyName::Back);
  open();
  EXPECT_FALSE(showing("Sprite_horn_click_change"));
}

TEST_P(Horn, KeepsTheNewestLinesAndItsDistanceFromThem) {
  // The limit arrives as text, and 8 lines are few enough for two pushes to show that the oldest
  // give way.
  server.answer(HORN_LIST, server.fixture(HORN_LIST).set("limit", "8"));
  enterLobby();
  open();
  strangerSays("八");
  // At the end of the list the view follows a new line.
  EXPECT_FLOAT_EQ(lines()->offset(), lines()->maxOffset());
  press({KeyName::Up, KeyName::Up});
  strangerSays("九");
  EXPECT_EQ(lines()->itemCount(), 8);
  // Having moved up by two presses, the player is not pulled back to the end by a new line; the
  // view rests at 0.8 of the way.
  EXPECT_NEAR(lines()->offset() / lines()->maxOffset(), 0.8, 0.001);
}

}  // namespace
}  // namespace vorla::test
