#include "support/Hall.h"

namespace vorla::test {
namespace {

using namespace testing;
using enum VorlaCommand;

// The values are the items' places in the list, used as cell numbers.
enum Item { ENVELOPE, PHONE_CARD, HORN };

class Bag : public DeviceTest {
protected:
  void open() {
    enterLobby();
    OpenBox(BOX_TYPE::MB_BAG);
    advance(0.7);
  }

  std::size_t listRequests() const { return server.received(GET_ITEM_LIST).size(); }
};
VORLA_ON_BOTH_DEVICES(Bag);

TEST_P(Bag, ARedEnvelopeIsRedeemedInTheDevicesOwnWay) {
  open();
  picture("bag");
  chooseCell("List_items", ENVELOPE, 4);
  EXPECT_THAT(server.received(USE_PROPS), ElementsAre(Json::object({{"item_id", 10001}})));
  // One request came from opening the bag and one from the successful use. The refused use below
  // must not add a third.
  EXPECT_EQ(listRequests(), 2);
  if (settings.IsTv()) {
    EXPECT_EQ(host().calls.back(), "openWebView http://localhost/envelope");
  } else {
    tap("Button_confirm");
    EXPECT_EQ(textOf("Text_code"), "470932");
    tap("Button_back");
  }
  EXPECT_TRUE(onTop(BOX_TYPE::MB_BAG));

  server.answer(USE_PROPS, Json::object({{"msg", "今天不能再领了"}, {"type", 11}}));
  chooseCell("List_items", ENVELOPE);
  EXPECT_TRUE(shows("今天不能再领了"));
  EXPECT_EQ(listRequests(), 2);
}

TEST_P(Bag, APhoneCardAsksForTheNumberAndAHornOpensItsBox) {
  open();
  chooseCell("List_items", PHONE_CARD);
  EXPECT_EQ(textOf("Text_prize"), "手机话费5元");
  choose("Edit_phone");
  type("13812345678");
  press(KeyName::Ok);
  choose("Button_present");
  EXPECT_THAT(server.received(USE_PROPS),
              ElementsAre(Json::object({{"item_id", 10002}, {"phone", "13812345678"}})));
  EXPECT_TRUE(shows("已提交。"));

  advance(3);
  chooseCell("List_items", HORN);
  EXPECT_TRUE(onTop(BOX_TYPE::MB_HORN) && boxCount() == 1);
}

TEST_P(Bag, FreeTimeRunsOutAndTheListIsAskedForOnce) {
  server.answer(GET_ITEM_LIST, *Json::parse(R"([{"type": 3, "is_use": true, "free_time": 61}])"));
  open();
  // Opening has used up 0.7 of the 61 seconds, and the rest is shown rounded down to 60. After
  // another 60 it reads zero although a fraction is left.
  EXPECT_EQ(textOf("Text_time"), "00:01:00");
  EXPECT_FALSE(showing("Text_count"));
  // Has to be set before the time runs out, because the bag then fetches the list by itself.
  server.answer(GET_ITEM_LIST, Json::array());
  advance(60);
  EXPECT_EQ(textOf("Text_time"), "00:00:00");

  advance(5);
  EXPECT_EQ(listRequests(), 2);
  EXPECT_TRUE(showing("Node_empty"));
  if (settings.IsTv()) {
    EXPECT_EQ(focusRingsShowing(), 1) << "an empty list shows its focus";
  }
  picture("bag_empty");
  // OK on the empty list must do nothing, so that one step back closes the last box.
  press(KeyName::Ok);
  settings.IsTv() ? press(KeyName::Back) : tap("Button_back");
  EXPECT_EQ(boxCount(), 0);
}

}  // namespace
}  // namespace vorla::test
