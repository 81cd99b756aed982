/*
 * Drives the small helpers around a table through keys, taps and simulated time: the ready
 * selectors, the offer to show cards, the keypad introduction, the waiting cover and the player's
 * panel. Callbacks append to a log that the fixture shares, so one string shows both which choices
 * were made and in what order. A log may run on across several popups within a test.
 */
#include "app/doudizhu/configs/AppConfig.h"
#include "app/doudizhu/controllers/aids/ConnLostViewController.h"
#include "app/doudizhu/controllers/aids/PlayerMiniDetailController.h"
#include "app/doudizhu/controllers/aids/TolvekKeypadIntroController.h"
#include "app/doudizhu/controllers/ready/GameReadyNextSelectorController.h"
#include "app/doudizhu/controllers/ready/ShowCardController.h"
#include "app/doudizhu/models/PlayerDetailModel.h"
#include "app/doudizhu/models/TableModel.h"
#include "app/doudizhu/views/WaitingView.h"
#include "engine/storage/Storage.h"
#include "support/BareTable.h"

namespace vorla::test {
namespace {

using namespace ddz;

class TableAids : public HallTest {
protected:
  TableAids() {
    enterLobbyOffline();
    table = enterBareTable(*this);
  }

  Handle<Node> table;
  std::string log;
};

TEST_F(TableAids, EachKeyOfAReadySelectorHasItsChoice) {
  const auto start = [this](bool showCard) { log += showCard ? "shown " : "hidden "; };
  openPopup<GameReadySelectorController>({.nooverlay = true}, start);
  press({KeyName::Right, KeyName::Ok});
  scenePopups().dismissAllPopup();
  openPopup<GameReadyNextSelectorController>({.nooverlay = true}, start,
                                             [this] { log += "details"; });
  picture("ddz_ready_next");
  press({KeyName::Left, KeyName::Right});
  EXPECT_EQ(log, "hidden shown details");
}

TEST_F(TableAids, TheOfferToShowCardsShrinksAndExpiresOnlyOnAPopup) {
  const auto confirm = [this](int times) { log += std::to_string(times); };
  const auto expire = [this] { log += '.'; };
  openPopup<ShowCardController>({}, ShowCardController::Place::OnPopup, confirm, expire);
  picture("ddz_show_card");
  press(KeyName::Left, 1);
  // A second after the first press the offer has dropped from 5 to 4. Three seconds in it has not
  // yet expired, and the '.' follows just after.
  press(KeyName::Left, 2);
  EXPECT_EQ(log, "54");
  advance(0.2);
  scenePopups().dismissAllPopup();

  table->addCentered(
      create<ShowCardController>(ShowCardController::Place::OnBoard, confirm, expire));
  // Four seconds would have ended the popup's offer. On the board no '.' is written, and the offer
  // stands at 2.
  press(KeyName::Left, 4);
  tap("btnShowCard");
  EXPECT_EQ(log, "54.2");
  EXPECT_FALSE(showing("btnShowCard"));
}

TEST_F(TableAids, OnlyTheSecondChoiceEndsTheIntroductionsForGood) {
  openPopup<TolvekKeypadIntroController>({});
  picture("ddz_keypad_intro");
  press({KeyName::Right, KeyName::Back});
  EXPECT_EQ(G_Storage->getInteger(AppConfig::KeypadIntroStorageKey), 0);

  openPopup<TolvekKeypadIntroController>({});
  // Left marks the choice to hide, and Ok then stores 1 and closes the popup. Right followed by
  // Back leaves the stored value at 0.
  press(KeyName::Left);
  EXPECT_TRUE(showing("iconHideSelected"));
  press(KeyName::Ok);
  EXPECT_EQ(G_Storage->getInteger(AppConfig::KeypadIntroStorageKey), 1);
  EXPECT_FALSE(showing("btnHide"));
}

TEST_F(TableAids, TheWaitingCoverCountsItsUsesAndGoesInTheEnd) {
  const auto notice = openPopup<ConnLostViewController>({}, [this] { log += '!'; });
  picture("ddz_connection_lost");
  // A hide without a show must not count. If it did, the two shows and one hide below would add up
  // to zero, the cover would go, and Ok would reach the notice beneath.
  UIHelper::hideWaiting();
  UIHelper::showWaiting();
  UIHelper::showWaiting();
  UIHelper::hideWaiting();
  press(KeyName::Ok);
  tap("btnOK");
  picture("ddz_waiting");
  UIHelper::hideWaiting();
  EXPECT_FALSE(findOnScene<WaitingView>());
  EXPECT_EQ(log, "");

  // The time limit wins over the count: the cover goes after two seconds although two uses are
  // open, and Ok reaches the notice.
  UIHelper::showWaiting(2);
  UIHelper::showWaiting();
  advance(2.1);
  press(KeyName::Ok);
  EXPECT_EQ(log, "!");
  EXPECT_FALSE(notice);
}

TEST_F(TableAids, ThePanelShowsTheScoreInAContestAndElseTheCoins) {
  G_PlayerDetailModel->coin = 5000;
  G_PlayerDetailModel->score = 98;
  const TableModel model({.baseCoins = 30});
  for (const auto& [isContest, chips, points] :
       {std::tuple{false, "5000", ""}, {true, "98", "30"}}) {
    const auto panel =
        table->addCentered(create<PlayerMiniDetailController>(model, isContest), 1000);
    picture("ddz_mini_detail");
    EXPECT_EQ(textOf("labelChips"), chips);
    EXPECT_EQ(textOf("labelPoints"), points);
    EXPECT_EQ(textOf("labelTimes"), "1");
    // Taken away before the next round, so that textOf() finds the labels of the new panel.
    panel->removeFromParent();
  }
}

}  // namespace
}  // namespace vorla::test
