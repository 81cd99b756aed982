/*
 * Tests the dialogs, strips and prize popups that lie over a table, with a scripted server behind
 * those that send requests. Callbacks leave letters in the fixture's log, so double answers and
 * wrong order show up in one string. Handles turn false once their popup is gone, which is how the
 * tests check that a dialog has closed. The last tests follow longer exchanges: signing up again,
 * leaving the red envelope room, opening a gift and grabbing one.
 */
#include "app/doudizhu/controllers/popups/BillingDetailsController.h"
#include "app/doudizhu/controllers/popups/CancelDelegateController.h"
#include "app/doudizhu/controllers/popups/CommonYesNoDialogController.h"
#include "app/doudizhu/controllers/popups/GeneralPurposeAlertController.h"
#include "app/doudizhu/controllers/popups/MsgBoxAgainStartDDZ.h"
#include "app/doudizhu/controllers/popups/prizes/PrizeAnimationController.h"
#include "app/doudizhu/controllers/popups/prizes/PrizeButtonController.h"
#include "app/doudizhu/controllers/strips/NoticeBoxController.h"
#include "app/doudizhu/views/MarqueeDDZ.h"
#include "app/doudizhu/views/PrizeNotification.h"
#include "app/lobby/mainmgr/VorlaMainMgr.h"
#include "engine/render/nodes/Sprite.h"
#include "engine/storage/FileSystem.h"
#include "support/BareTable.h"

namespace vorla::test {
namespace {

using namespace ddz;
using Outcome = PrizeButtonController::Outcome;

class TableDialogs : public DeviceTest {
protected:
  TableDialogs() {
    enterLobby();
    chooseCell("List_games", 0);
    table = enterBareTable(*this);
  }

  void work(KeyName key, std::string_view button) {
    if (settings.IsTv()) return press(key);
    tap(button);
  }

  // Makes a callback that adds its letter to the log. It holds the fixture's address, so it must
  // not be called after the test has ended.
  std::function<void()> noting(char letter) {
    return [this, letter] { log += letter; };
  }

  void showBilling(bool inRedEnvelopeRoom) {
    // The first row is the left seat and the second the player's own, whose gain of 24 is the sum
    // of the two losses of 12.
    const BillingRows rows{{"选手10137", {"3"}, -12},
                           {"一个名字很长很长的玩家", {"1"}, 24, true, true},
                           {"选手10142", {"6"}, -12}};
    table->add<BillingDetailsController>(rows, inRedEnvelopeRoom)->setPosition({960, 420});
  }

  Handle<Node> table;
  std::string log;
};
VORLA_ON_BOTH_DEVICES(TableDialogs);

TEST_P(TableDialogs, AQuestionIsAnsweredOnce) {
  const auto ask = [this] {
    return openPopup<CommonYesNoDialogController>(
        {}, TABLE_TIP_TITLE,
        "您确定退出比赛吗？\n退出比赛视为放弃本场比赛奖励，\n您可以继续报名下一场比赛", noting('y'),
        noting('n'));
  };
  const auto first = ask();
  advance();
  picture("ddz_question");
  // The first answer counts: OK comes 0.05 seconds after Cancel, and the log gets a single 'n'
  // from this question.
  tap("btnCancel", 0.05);
  tap("btnOK");
  const auto second = ask();
  work(KeyName::Back, "btnCancel");
  const auto third = ask();
  work(KeyName::Ok, "btnOK");
  EXPECT_EQ(log, "nny");
  EXPECT_FALSE(first || second || third);
}

TEST_P(TableDialogs, BackEndsDelegationButLeavesAnAlert) {
  const auto strip = openPopup<CancelDelegateController>(
      {.position = {960, 274}, .nooverlay = true}, /*inMatchRoom=*/true, noting('d'));
  const auto alert = openPopup<GeneralPurposeAlertController>({.topmost = true}, TABLE_TIP_TITLE,
                                                              "比赛已结束", noting('a'));
  // The topmost alert takes Back without closing, so the delegation beneath is not cancelled by
  // mistake. Once Ok has closed the alert, Back reaches the strip.
  press(KeyName::Back);
  EXPECT_TRUE(alert);
  work(KeyName::Ok, "btnOk");
  picture("ddz_delegated");
  work(KeyName::Back, "btnCancel");
  EXPECT_EQ(log, "ad");
  EXPECT_FALSE(alert || strip);
}

TEST_P(TableDialogs, NoticesAndToastsGoByThemselves) {
  const auto strip = table->add<NoticeBoxController>();
  strip->setPosition(table->find("noticePlaceholder")->position());
  strip->refreshUI("今晚八点话费赛开赛，不要错过", /*isSystem=*/true);
  table->add<PrizeNotification>("恭喜获得记牌器一个")->setPosition({960, 760});
  // Both are still up after 4.9 seconds and gone after 6.1.
  advance(4.9);
  picture("ddz_notices");
  EXPECT_TRUE(strip->noticeState() && shows("话费赛") && shows("记牌器"));
  advance(1.2);
  EXPECT_FALSE(strip->noticeState() || shows("话费赛") || shows("记牌器"));
}

TEST_P(TableDialogs, TheTickerAsksForTheGamesNotices) {
  const Json notice = Json::object(
      {{"id", 1}, {"count", 1}, {"notice_type", 1}, {"new_content", "恭喜&小明|FFD45E&夺得冠军"}});
  // Set before the ticker is added, because the ticker asks for its notices by itself.
  server.answer(VorlaCommand::DDZ_MARQUEE, Json::array({notice}));
  table->add<MarqueeDDZ>()->setPosition({960, 892});
  EXPECT_TRUE(waitUntil([] { return shows("夺得冠军"); }));
}

TEST_P(TableDialogs, TheSettlementShowsEachSeat) {
  showBilling(/*inRedEnvelopeRoom=*/false);
  advance(0.85);
  picture("ddz_billing");
  EXPECT_EQ(textOf("leftUserDetail"), "-12");
  // A gain gets a plus sign, while a loss keeps its own minus.
  EXPECT_EQ(textOf("myUserDetail"), "+24");
  EXPECT_TRUE(showing("my_landowner_icon") && showing("leftUserSprite"));
  EXPECT_FALSE(showing("left_landowner_icon") || showing("myUserSprite"));
  EXPECT_EQ(textOf("Text_wait"), "本局结束，请稍等..");
}

TEST_P(TableDialogs, PlayingAgainMayBeRefusedAndTriedAgain) {
  constexpr auto SIGN_UP = VorlaCommand::RED_ENVELOPE_SIGN_UP_JJ_DDZ_RESULT;
  showBilling(/*inRedEnvelopeRoom=*/true);
  OpenBox(MB_AGAIN_START_DDZ, {.roomId = WireId("r7"), .onAccepted = noting('+')});
  advance();
  picture("ddz_again");
  // A plain refusal shows its message and leaves the box open for another try.
  server.answer(SIGN_UP, Json::object({{"msg", "比赛已结束"}}));
  work(KeyName::Ok, "Button_again_start");
  EXPECT_TRUE(shows("比赛已结束"));
  // Lets the first message go before the next answer comes.
  advance(5);

  // With free_relief_count in the answer, the box for missing gold opens instead of a message.
  server.answer(SIGN_UP, Json::object({{"msg", "金币不足"}, {"free_relief_count", 1}}));
  work(KeyName::Ok, "Button_again_start");
  EXPECT_TRUE(onTop(BOX_TYPE::MB_GOLD_NOT_ENOUGH_REDDZ));
  // The acceptance comes as a push, not as the answer to the sign-up. It runs the callback and
  // closes the box.
  server.push(VorlaCommand::RESURRECTION_RED_ENVELOPE_DDZ, Json::object({{"roomId", 201}}));
  advance();
  EXPECT_EQ(log, "+");
  EXPECT_FALSE(MsgBoxMgr().isMessageBox(MB_AGAIN_START_DDZ));
  // The room goes back to the server as the text it came in, not as a number.
  EXPECT_EQ(server.received(SIGN_UP).back()["roomId"], Json("r7"));
}

TEST_P(TableDialogs, BackOrTheDeadlineLeavesTheRedEnvelopeRoom) {
  OpenBox(MB_AGAIN_START_DDZ, {.deadline = G_Clock->now() + 15});
  // The deadline is 15 seconds away: the table is still there at 13.9, and at 16.9 the player is
  // back in the hall.
  advance(13.9);
  EXPECT_EQ(G_VorlaMainMgr->GetCurrentModule(), MODULE::DDZ);
  advance(3);
  EXPECT_EQ(G_VorlaMainMgr->GetCurrentModule(), MODULE::LOBBY);

  enterBareTable(*this);
  OpenBox(MB_AGAIN_START_DDZ, {});
  work(KeyName::Back, "Button_back");
  EXPECT_EQ(G_VorlaMainMgr->GetCurrentModule(), MODULE::LOBBY);
  // One exit for each way of leaving, so neither sends it twice.
  EXPECT_EQ(server.received(VorlaCommand::EXIT_RED_ENVELOPE_DDZ).size(), 2);
}

TEST_P(TableDialogs, AGiftOpensOnTwoPrizesWhoseIdsNeverLeaveTheirFolder) {
  const std::string coin = G_Files->read("kit/coin.png").value();
  ASSERT_TRUE(G_Files->write("sdkdownload/prize_small/c_7.png", coin));
  // The file exists on purpose. If the id "x/y" were simply joined into a path, this picture would
  // be found and shown in place of the default one.
  ASSERT_TRUE(G_Files->write("sdkdownload/prize_small/c_x/y.png", coin));
  const auto gift = openPopup<PrizeAnimationController>(PRIZE_OPTIONS);
  // Back does not close the gift, which is opened afterwards through the same handle.
  press(KeyName::Back, 2);
  picture("ddz_gift");
  gift->giftOpenAnimation({"7", "x/y", "9"});
  advance(1.2);
  picture("ddz_gift_open");

  std::vector<std::string> prizes;
  for (const auto& sprite : allShowing<Sprite>()) {
    if (sprite->parent()->name() == "prize") prizes.push_back(sprite->picture());
  }
  // Three ids give two prizes: "7" with its own picture and one with the default.
  EXPECT_THAT(prizes, testing::UnorderedElementsAre("7", "props_prize_0.png"));
  advance(3.1);
  EXPECT_FALSE(gift);
}

TEST_P(TableDialogs, AGrabGoesOutOnceASecondUntilItHasFailed) {
  const auto grab = openPopup<PrizeButtonController>(PRIZE_OPTIONS, "快来抢礼物！", noting('g'));
  picture("ddz_gift_grab");
  // Four quick presses give two grabs, since a press within a second of the last grab is dropped.
  for (int presses = 0; presses < 4; ++presses) {
    work(KeyName::Ok, "prizeButton");
  }
  EXPECT_EQ(log, "gg");

  // A refusal opens an alert that Ok closes, and the grab popup stays.
  grab->handlePlunderGiftResult(Outcome::Refused, "请稍后再试");
  work(KeyName::Ok, "btnOk");
  EXPECT_FALSE(shows("请稍后再试"));
  grab->handlePlunderGiftResult(Outcome::Failed, "手慢了");
  // After a failure the button sends nothing more and the message stays, but Back still closes the
  // popup.
  work(KeyName::Ok, "prizeButton");
  EXPECT_TRUE(shows("手慢了"));
  EXPECT_EQ(log, "gg");
  press(KeyName::Back);
  EXPECT_FALSE(grab);
}

}  // namespace
}  // namespace vorla::test
