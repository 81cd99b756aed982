/*
 * Tests reading, collecting and deleting mail on both devices. Choosing a mail that still holds
 * something collects it, and choosing it again offers to delete it. The tests compare the list and
 * the detail beside it with the requests sent, and then try odd attachments and an empty box.
 */
#include "support/Hall.h"

namespace vorla::test {
namespace {

using namespace BOX_TYPE;
using enum VorlaCommand;
using testing::ElementsAre;

class Mail : public DeviceTest {
protected:
  void open() {
    OpenBox(MB_MAIL);
    advance();
  }

  static Json request(int id, int index) {
    // The index counts from one: the cell at 2 is sent as 3.
    return Json::object({{"mailId", id}, {"index", index}});
  }
};
VORLA_ON_BOTH_DEVICES(Mail);

TEST_P(Mail, IsCollectedAndThenDeleted) {
  enterLobby();
  open();
  EXPECT_EQ(textOf("Node_detail/Text_from"), "送信者: 系统");
  EXPECT_TRUE(shows("09:05"));
  picture("mail");

  // A refused collection must leave the mail as it was, so the same request goes out again once
  // the server accepts it.
  server.refuse(GET_MAIL, -23);
  chooseCell("List_mail", 2);
  EXPECT_TRUE(showing("Sprite_N1"));
  ASSERT_TRUE(waitUntil([] { return onTop(MB_MAIL); }));
  server.restore(GET_MAIL);
  chooseCell("List_mail", 2);
  EXPECT_THAT(server.received(GET_MAIL), ElementsAre(request(503, 3), request(503, 3)));
  EXPECT_TRUE(showing("Sprite_Y1"));
  EXPECT_EQ(textOf("Text_1"), "2026");
  picture("mail_collected");

  // The rows move up after the first deletion, so cell 4 is counted in the shortened list and sent
  // as 5.
  for (const int index : {2, 4}) {
    chooseCell("List_mail", index);
    EXPECT_TRUE(shows("是否确定删除邮件?"));
    choose("Button_left");
  }
  EXPECT_THAT(server.received(DELETE_MAIL), ElementsAre(request(503, 3), request(506, 5)));
  EXPECT_FALSE(shows("元旦快乐"));
  EXPECT_EQ(textOf("Node_detail/Text_title"), "等级提升");
}

TEST_P(Mail, MalformedAttachmentsAreSkippedAndFiveShown) {
  // GEM,1, ITEM,5 and x are skipped. GOLD,007 takes the first slot with its zeros kept, EXP and
  // item 404 take the next two without an icon, and GOLD,5 fills the fifth, which leaves no room
  // for GOLD,6.
  const char* payload = "GEM,1|GOLD,007|ITEM,5|x|EXP,2|ITEM,404,3|TICKET,4|GOLD,5|GOLD,6";
  server.answer(
      GET_MAIL_LIST,
      Json::array({Json::object({{"id", "m1"}, {"accepted", true}, {"payload", payload}})}));
  enterLobby();
  open();
  EXPECT_EQ(textOf("Text_1"), "007");
  EXPECT_EQ(textOf("Text_5"), "5");
  EXPECT_FALSE(showing("Node_slot_2/Sprite_icon"));
  EXPECT_FALSE(showing("Node_slot_3/Sprite_icon"));

  chooseCell("List_mail", 0);
  choose("Button_left");
  // This id is text, and it has to go back to the server as text.
  EXPECT_EQ(server.received(DELETE_MAIL).at(0)["mailId"], Json("m1"));
  EXPECT_FALSE(showing("Image_item"));
}

TEST_P(Mail, AnEmptyBoxSaysSoAndTakesEveryKey) {
  enterLobbyOffline();
  open();
  // Neither key has a mail to act on, and the box must remain open with its notice.
  press({KeyName::Down, KeyName::Ok});
  EXPECT_TRUE(shows("暂无邮件。"));
  if (settings.IsTv()) {
    EXPECT_EQ(focusRingsShowing(), 1) << "an empty list shows its focus";
  }
  picture("mail_empty");
  tap("Button_back");
  EXPECT_EQ(boxCount(), 0);
}

}  // namespace
}  // namespace vorla::test
