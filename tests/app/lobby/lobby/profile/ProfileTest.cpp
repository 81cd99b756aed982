/*
 * Walks through the profile box as a player would, on the TV and on the other device, against a
 * scripted server whose records are shaped beforehand. Most tests begin with open(), which
 * installs the record, enters the lobby and opens the box; retype() then plays a whole edit. The
 * results are read twice, from the texts on screen and from the requests the server recorded. Tips
 * cover the box after a change, so they have to be waited out before the next control is used.
 */
#include "engine/input/Input.h"
#include "engine/render/nodes/Sprite.h"
#include "engine/widget/EditField.h"
#include "support/Hall.h"

namespace vorla::test {
namespace {

using namespace BOX_TYPE;
using enum VorlaCommand;
using testing::ElementsAre;
using testing::IsEmpty;

class Profile : public DeviceTest {
protected:
  /// The changes go into the player's record on the server.
  void open(std::initializer_list<Json::Member> changes = {}) {
    // Both replies carry the same changes, so the record from the login and the one fetched later
    // cannot contradict each other.
    for (const VorlaCommand code : {LOGIN, GET_USER_INFO}) {
      Json record = server.fixture(code);
      for (const auto& [key, value] : changes) {
        record.set(key, value);
      }
      server.answer(code, record);
    }
    // The answers have to be in place by now, because the login happens on the way into the lobby.
    enterLobby();
    choose("Button_info", 1);
  }

  /// Ends the edit as each device does.
  void retype(std::string_view name, std::string_view text) {
    choose(name);
    EXPECT_TRUE(onTop(MB_MSGBOX_BACK));
    // Erasing goes on until the field reads empty, so the old text may have any length.
    while (!field(name).empty()) {
      G_Input->eraseCharacter();
    }
    type(text);
    // Only the name's edit is pictured, so that the gallery keeps the same one whatever the order
    // the tests run in.
    if (name == "Edit_name") picture("profile_typing");
    settings.IsTv() ? press(KeyName::Back) : tapAt({960, 100});
  }

  static std::string field(std::string_view name) { return showing(name).as<EditField>()->text(); }
  static std::string head() { return showing("Sprite_head_icon").as<Sprite>()->picture(); }

  // ASSERT_TRUE returns from this helper alone. After a timeout the failure is recorded, but the
  // calling test goes on with its next step.
  void waitOutTips() {
    ASSERT_TRUE(waitUntil([] { return onTop(MB_USERINFO); }));
  }
};
VORLA_ON_BOTH_DEVICES(Profile);

TEST_P(Profile, ShowsTheRecordAndRenamesOnlyAfterConfirmationAndAsPolicyAllows) {
  open();
  EXPECT_EQ(textOf("Text_all"), "/  600");
  EXPECT_EQ(textOf("Text_data"), "2025-12-31");
  EXPECT_EQ(textOf("Text_nn_desc_3"), "坐庄次数：3");
  picture("profile");

  // Typing the same name again raises neither a confirmation nor a tip, so the box itself is back
  // on top.
  retype("Edit_name", "小明");
  EXPECT_TRUE(onTop(MB_USERINFO));
  retype("Edit_name", "");
  EXPECT_TRUE(shows("请填写昵称"));
  waitOutTips();

  // Eight characters go in, and the request checked at the end holds the first seven. Nothing may
  // be sent yet, since the rename waits for Button_left in the confirmation.
  retype("Edit_name", "一二三四五六七八");
  EXPECT_THAT(server.received(CHANGE_NAME), IsEmpty());
  choose("Button_left");
  EXPECT_TRUE(shows("昵称修改成功"));
  waitOutTips();

  retype("Edit_name", "又改了");
  EXPECT_TRUE(shows("昵称每30天只能修改一次"));
  // The list still holds one request, so the second rename was turned down without asking the
  // server.
  EXPECT_THAT(server.received(CHANGE_NAME),
              ElementsAre(Json::object({{"name", "一二三四五六七"}})));
}

TEST_P(Profile, AnEmptySignatureIsRestoredAndANewOneSentAtOnce) {
  // The box treats this sentence as a placeholder: starting the edit shows an empty field, and
  // ending it with nothing typed brings the sentence back.
  const std::string lazy = "这家伙很懒，什么都没有留下！";
  open({{"signature", lazy}});
  choose("Edit_signature");
  EXPECT_EQ(field("Edit_signature"), "");
  press(KeyName::Ok);
  EXPECT_TRUE(shows("请填写签名"));
  EXPECT_EQ(field("Edit_signature"), lazy);
  waitOutTips();

  retype("Edit_signature", "好运连连");
  EXPECT_TRUE(shows("签名修改成功"));
  EXPECT_THAT(server.received(CHANGE_SIGNATURE),
              ElementsAre(Json::object({{"signature", "好运连连"}})));
}

TEST_P(Profile, SexAndHeadChangeOnlyWhenTheServerAgrees) {
  open({{"picture", 71}, {"sex", 0}});
  choose("Button_headpic");
  EXPECT_EQ(head(), "headpic/vl_headpic1.png");

  // The refusal must leave the old text standing. Once the usual answer is restored, the same
  // press changes it.
  server.refuse(CHANGE_SEX, -7);
  choose("Button_sex");
  EXPECT_EQ(textOf("Text_sex"), "男");
  waitOutTips();
  server.restore(CHANGE_SEX);
  choose("Button_sex");
  EXPECT_EQ(textOf("Text_sex"), "女");
}

TEST_P(Profile, AnUnusualRecordLeavesItUsable) {
  // The picture is an address where a number is usual, sex is neither 0 nor 1, and the time is
  // negative.
  open({{"picture", web.url("/heads/7/0")},
        {"sex", 3},
        {"max_exp", 0},
        {"last_champion_time", -86400},
        {"ddz", Json::array({"a", "b", "c", "d"})}});
  EXPECT_EQ(textOf("Text_data"), "暂无数据");
  EXPECT_EQ(head(), "headpic/vl_headpic2.png");
  // With an address for a picture there is no button to change the head, so Left has to find
  // Button_myitems instead.
  EXPECT_FALSE(showing("Button_headpic"));
  press(KeyName::Left);
  EXPECT_EQ(focused(), "Button_myitems");
  choose("Button_sex");
  EXPECT_THAT(server.received(CHANGE_SEX), IsEmpty());
}

TEST_P(Profile, ClosedAtOnceItAsksForNothing) {
  enterLobby();
  // Entering the lobby may ask for the record too, so the log is cleared to leave just what the
  // box itself asks.
  server.forgetRequests();
  OpenBox(MB_USERINFO);
  press(KeyName::Back);
  EXPECT_THAT(server.received(GET_USER_INFO), IsEmpty());
}

}  // namespace
}  // namespace vorla::test
