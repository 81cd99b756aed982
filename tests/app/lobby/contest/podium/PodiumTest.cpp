/*
 * Checks the prize podium on both kinds of device, from choosing an award through its form to the
 * requests sent, and the tabs for records and address. Each test starts with the podium open and
 * the earlier requests forgotten. The helpers fill fields, wait out toasts and list the commands
 * sent, so a test can tell a form that was refused locally from one that reached the server.
 */
#include "app/lobby/contest/podium/VorlaChampionRecord.h"
#include "app/lobby/contest/podium/claim/PrizeClaim.h"
#include "app/lobby/contest/podium/claim/VorlaMsgBoxWechatCode.h"
#include "engine/input/Input.h"
#include "engine/render/text/Label.h"
#include "engine/widget/EditField.h"
#include "support/Hall.h"

namespace vorla::test {
namespace {

using namespace testing;
using enum VorlaCommand;

constexpr const char* PHONE = "13812345678";
constexpr const char* OPENS_THE_ENVELOPE = "openWebView http://localhost/envelope";
constexpr Seconds TOAST_TIME = 3;

// The values are the places in the award list, used as cell numbers.
enum Award { ENVELOPE, PHONE_CREDIT, GOODS_AT_ALL_TICKETS, TOO_DEAR };

class Podium : public DeviceTest {
protected:
  void SetUp() override {
    enterLobby();
    choose("Button_podium", 1);
    // Drops what entering the lobby and opening the podium sent, so that sent() holds only what a
    // test causes.
    server.forgetRequests();
  }

  // On a television the focus alone switches the tab; a phone needs a tap.
  void openTab(const char* button) { settings.IsTv() ? focus(button) : tap(button); }

  /// Replaces the field's text.
  void fill(const char* name, std::string_view text) {
    choose(name);
    EXPECT_TRUE(onTop(BOX_TYPE::MB_MSGBOX_BACK));
    // The field keeps its earlier text when it is edited, so that is erased character by character
    // before typing.
    while (!typedIn(name).empty()) {
      G_Input->eraseCharacter();
    }
    type(text);
    press(KeyName::Back);
  }

  static std::string typedIn(const char* name) { return showing(name).as<EditField>()->text(); }

  /// Also waits until the toast is gone.
  bool toasts(std::string_view text) {
    // The text must be read before the clock moves on, since the toast is gone afterwards. The
    // wait happens even when the toast was wrong, which keeps later steps in time.
    const bool shown = onTop(BOX_TYPE::MB_TIPS) && textOf("Text_tips") == text;
    advance(TOAST_TIME);
    return shown;
  }

  std::vector<VorlaCommand> sent() const {
    auto codes = server.codes();
    // Heartbeats come with the passing of time and would upset the exact lists of commands.
    std::erase(codes, HEART_BEAT);
    return codes;
  }
};
VORLA_ON_BOTH_DEVICES(Podium);

TEST_P(Podium, PhoneCreditTakesElevenDigitsAndEnoughTickets) {
  picture("podium");
  chooseCell("List_awards", PHONE_CREDIT);
  fill("Edit_phone", "1381234567");
  choose("Button_present");
  EXPECT_TRUE(toasts("请输入11位手机号码"));
  EXPECT_TRUE(onTop(BOX_TYPE::MB_PODIUM));
  // Ten digits are one short, so the form is refused before anything is sent.
  EXPECT_THAT(sent(), IsEmpty());
  picture("podium_focused");

  chooseCell("List_awards", PHONE_CREDIT);
  // Twelve digits with dashes: the request below holds just the first eleven digits.
  fill("Edit_phone", "138-1234-5678-9");
  picture("podium_phone_form");
  choose("Button_present");
  EXPECT_TRUE(toasts("提交成功"));
  // The contact details go first and the exchange second; the order is checked.
  EXPECT_THAT(sent(), ElementsAre(PODIUM_INFO, ITEM_EXCHANGE));
  EXPECT_EQ(server.received(PODIUM_INFO).at(0),
            Json::object({{"phone", PHONE}, {"realname", ""}, {"address", ""}, {"wechat", ""}}));
  EXPECT_EQ(server.received(ITEM_EXCHANGE).at(0), Json::object({{"id", "2"}}));

  chooseCell("List_awards", TOO_DEAR);
  EXPECT_TRUE(toasts("奖券不足！您可以报名比赛，赢得更多奖券！"));
  server.push(TICKET_CHANGE_NOTICE, *Json::parse(R"({"old": {}, "new": {"ticket": 230}})"));
  advance();
  EXPECT_EQ(textOf("Text_my_tickets"), "230");
}

// The fields are demanded in the order name, address, phone. Unlike the phone form, which closes
// on a bad number, this one stays open after each complaint and keeps what was filled in, so that
// the last press succeeds.
TEST_P(Podium, TheGoodsFormStaysUntilItIsComplete) {
  chooseCell("List_awards", GOODS_AT_ALL_TICKETS);
  const struct {
    const char* complaint;
    const char* field;
    const char* text;
  } steps[] = {
      {"请输入收货人", "Edit_realname", "王小明"},
      {"请输入收货地址", "Edit_address", "幸福市和平区桃花街道十八号院三号楼二单元五零一室"},
      {"请输入11位手机号码", "Edit_phone", PHONE}};
  for (const auto& [complaint, field, text] : steps) {
    choose("Button_present");
    EXPECT_TRUE(toasts(complaint));
    fill(field, text);
  }
  EXPECT_THAT(sent(), IsEmpty());
  picture("podium_goods_form");
  choose("Button_present");
  EXPECT_THAT(sent(), ElementsAre(PODIUM_INFO, ITEM_EXCHANGE));
  EXPECT_EQ(server.received(PODIUM_INFO).at(0)["realname"], "王小明");
}

TEST_P(Podium, ARedEnvelopeLeadsToAPageOrThroughWeChatToTheRecords) {
  chooseCell("List_awards", ENVELOPE);
  EXPECT_THAT(server.received(RED_ENVELOPE_EXCHANGE), ElementsAre(Json::object({{"id", 1}})));
  if (settings.IsTv()) {
    EXPECT_EQ(host().calls.back(), OPENS_THE_ENVELOPE);
    // The page belongs to the host, so the podium remains the only box and no toast or help
    // follows.
    EXPECT_EQ(boxCount(), 1);
    return;
  }
  EXPECT_TRUE(toasts("兑换成功") && shows("1元微信红包已兑换！"));
  picture("podium_exchanged");
  press(KeyName::Back);
  picture("podium_wechat_help");
  // Leaves only the calls of the copy button for the check below.
  host().calls.clear();
  tap("Button_copy");
  EXPECT_THAT(host().calls, ElementsAre("copyToClipboard 836215", "openWeChat"));
  tap("Button_back");
  EXPECT_TRUE(boxCount() == 1 && shows("微信5元红包"));
}

TEST_P(Podium, RecordsShowTheirStateAndAnOpenEnvelopeCanBeClaimedAgain) {
  openTab("Button_record");
  // Looks the row up anew on each call, so it reads the list as it is at that moment.
  const auto row = [](int index, const char* label) {
    return showing("List_records").as<ListView>()->item(index)->find<Label>(label)->text();
  };
  EXPECT_EQ(row(0, "Text_state"), settings.IsTv() ? "请扫码" : "点击重新领取");
  EXPECT_EQ(row(1, "Text_goods") + row(1, "Text_tickets"), "微信1.5元红包--");
  EXPECT_EQ(row(2, "Text_goods") + row(2, "Text_date"), "10元话费2025-12-29");

  host().calls.clear();
  // Chooses each record in turn. On a television two of them open the envelope's page; on a phone
  // one opens WeChat and one sends a new claim for record 91.
  for (int index = 0; index < 4; ++index) {
    chooseCell("List_records", index);
  }
  EXPECT_TRUE(toasts("已经领取成功"));
  picture("podium_records");
  if (settings.IsTv()) {
    EXPECT_THAT(host().calls, ElementsAre(OPENS_THE_ENVELOPE, OPENS_THE_ENVELOPE));
  } else {
    EXPECT_THAT(host().calls, ElementsAre("openWeChat"));
    EXPECT_THAT(server.received(RED_ENVELOPE_AGAIN), ElementsAre(Json::object({{"id", 91}})));
  }

  server.answer(AWARD_RECORD_LIST, *Json::parse(R"({"list": []})"));
  // Leaving the tab and returning makes it ask for the records again, which brings in the empty
  // answer.
  openTab("Button_award");
  openTab("Button_record");
  press({KeyName::Down, KeyName::Ok});
  EXPECT_TRUE(shows("暂无领奖记录。"));
  if (settings.IsTv()) {
    EXPECT_EQ(focusRingsShowing(), 1) << "an empty list shows its focus";
  }
  picture("podium_records_empty");
}

TEST_P(Podium, TheAddressCountsAsSavedOnlyWhenTheServerSaysSo) {
  openTab("Button_address");
  fill("Edit_realname", "王小明");
  fill("Edit_address", "幸福市和平区桃花街18号");
  fill("Edit_phone", "138");
  // Blanks alone count as an empty field. That complaint comes before the one about the phone
  // number, which is too short here as well.
  fill("Edit_wechat", "  ");
  choose("Button_save");
  EXPECT_TRUE(toasts("收货信息不能为空"));
  fill("Edit_wechat", "xiaoming");
  choose("Button_save");
  EXPECT_TRUE(toasts("请输入11位手机号码"));
  fill("Edit_phone", PHONE);
  picture("podium_address");

  server.refuse(PODIUM_INFO, -1);
  choose("Button_save");
  EXPECT_FALSE(shows("保存成功"));
  // Waits until any message about the refusal is gone before saving again.
  advance(TOAST_TIME);
  server.restore(PODIUM_INFO);
  choose("Button_save");
  EXPECT_TRUE(toasts("保存成功"));
  choose("Button_save");
  EXPECT_TRUE(toasts("没有修改信息"));
  // The refused and the accepted save were sent; the one without changes was not.
  EXPECT_THAT(server.received(PODIUM_INFO), SizeIs(2));

  fill("Edit_realname", "不保存");
  openTab("Button_award");
  openTab("Button_address");
  // Text that was not saved is dropped on leaving the tab, and the last saved name returns.
  EXPECT_EQ(typedIn("Edit_realname"), "王小明");
}

TEST_P(Podium, OnlyTheTelevisionHintsAndOnlyUntilAPrizeHadTheFocus) {
  EXPECT_EQ(shows("按【下键】选中奖品"), settings.IsTv());
  // Moving down gives a prize the focus, and Back closes the podium. Opened again, it must no
  // longer show the hint.
  press({KeyName::Down, KeyName::Back});
  choose("Button_podium", 1);
  EXPECT_TRUE(shows("10元话费") && !shows("按【下键】"));
}

TEST_P(Podium, TheWeChatFormSendsNothingForABlankId) {
  for (const char* id : {" ", "xiaoming"}) {
    OpenBox(BOX_TYPE::MB_WECHAT, {WireId(8), "10元微信红包"});
    advance();
    fill("Edit_wechat", id);
    picture("podium_wechat_form");
    choose("Button_present");
    EXPECT_TRUE(toasts(*id == ' ' ? "输入信息不能为空" : "提交成功"));
  }
  // Only the second round sent anything; the blank id was stopped in the form.
  EXPECT_THAT(sent(), ElementsAre(PODIUM_INFO, ITEM_EXCHANGE));
}

TEST_P(Podium, TheCodeBoxCopiesItsCode) {
  OpenBox(BOX_TYPE::MB_WECHAT_CODE, {"8.8", "512048"});
  advance();
  picture("podium_wechat_code");
  choose("Button_copy");
  EXPECT_EQ(host().calls.back(), "copyToClipboard 512048");
  EXPECT_TRUE(toasts("复制成功，可在微信中粘贴输入"));
  choose("Button_confirm");
  EXPECT_TRUE(onTop(BOX_TYPE::MB_PODIUM));
}

TEST_P(Podium, TheEnvelopeTabShowsIdsAndPricesAsTheyAre) {
  // The tab's view is put straight onto the podium's box, and the list reaches it as a push.
  MsgBoxMgr().GetTopShowingBox()->addCentered(create<VorlaChampionRedEnvelope>());
  server.push(RED_ENVELOPE_LIST,
              *Json::parse(R"({"list": [{"id": 7, "amount": 2, "state": "REFUND"}]})"));
  advance();
  // The three texts run together: order 7, 0 tickets, and the wording for a refund.
  EXPECT_EQ(textOf("Text_order") + textOf("Text_tickets") + textOf("Text_state"), "70已退回系统");
}

}  // namespace
}  // namespace vorla::test
