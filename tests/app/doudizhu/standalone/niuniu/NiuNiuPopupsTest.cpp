/*
 * Opens the all-in and result popups in a keypad scene and checks what they hand on, when they
 * close and how they write amounts. A confirmed chip all-in goes to the sender passed at creation,
 * while one from the history raises an event instead. The fixture collects the wagers, and the
 * popups' handles show whether they are still open.
 */
#include "app/doudizhu/rpc/RPCProxy.h"
#include "app/doudizhu/standalone/niuniu/NiuNiuPopups.h"
#include "app/doudizhu/standalone/scenes/BaseScene.h"
#include "engine/render/text/DigitLabel.h"
#include "support/Shell.h"

namespace vorla::test {
namespace {

using namespace niuniu;
using testing::ElementsAre;

class PopupScene : public ddz::BaseScene {
protected:
  void OnCreate() override {
    BaseScene::OnCreate();
    enableKeypad();
  }
};

class OlderPopups : public ShellTest {
protected:
  void SetUp() override {
    show<PopupScene>();
    advance(0.3);
  }

  template <class T, class... Args>
  Handle<T> open(Args&&... args) {
    const auto scene = G_Director->runningScene().as<ddz::BaseScene>();
    const auto popup = scene->popups().createPopup(create<T>(std::forward<Args>(args)...), {});
    advance();
    return popup;
  }

  std::vector<NiuNiuAllInController::Wager> wagers;
  NiuNiuAllInController::Sender sender() {
    return [this](const NiuNiuAllInController::Wager& wager) { wagers.push_back(wager); };
  }
};

VORLA_ON_BOTH_DEVICES(OlderPopups);

TEST_P(OlderPopups, AnAllInIsHandedToItsSenderWithTheOkSound) {
  const auto popup = open<NiuNiuAllInController>(true, 3, 5000, sender());
  picture("niuniu-allin");
  // Drops the sounds made while opening, so that the one found below comes from the confirmation.
  sounds.clear();
  operate(KeyName::Ok, "btnOK");
  ASSERT_EQ(wagers.size(), 1u);
  EXPECT_EQ(wagers[0].position, 3);
  EXPECT_EQ(wagers[0].num, 5000);
  EXPECT_FALSE(popup);
  EXPECT_THAT(sounds, testing::Contains(testing::HasSubstr("ok.ogg")));
}

TEST_P(OlderPopups, TheDealClosesAChipAllInASecondLater) {
  const auto chip = open<NiuNiuAllInController>(true, 1, 100, sender());
  // The deal starts a delay of about a second: the chip popup is still open after 0.9 and gone
  // after 1.1.
  ddz::G_RPCProxy->dispatchEvent(NiuNiu_B_PushCards);
  advance(0.9);
  EXPECT_TRUE(chip);
  advance(0.2);
  EXPECT_FALSE(chip);

  // One from the history stays, and raises its own event on OK.
  int confirmed = 0;
  const auto listening = ddz::G_RPCProxy->addEventListener(
      HistoryAllIn, [&](const ddz::ReplyEvent& event) { confirmed += event.ok ? 1 : 0; });
  // The first argument, false, marks an all-in from the history. The deal does not close it, and
  // its OK leaves the sender uncalled.
  const auto history = open<NiuNiuAllInController>(false, 0, 0, sender());
  ddz::G_RPCProxy->dispatchEvent(NiuNiu_B_PushCards);
  advance(1.5);
  ASSERT_TRUE(history);
  operate(KeyName::Ok, "btnOK");
  EXPECT_EQ(confirmed, 1);
  EXPECT_TRUE(wagers.empty());
}

TEST_P(OlderPopups, TheResultsShowTheRoundAndItsTotal) {
  const auto win = open<NiuNiu_WinController>(1200, Json::object({{"0", 2'345'678}}));
  advance(1);
  picture("niuniu-win");
  EXPECT_TRUE(shows("+1200"));
  // The digits are cut and not rounded: 2,345,678 is 234.5678 W, which shows as 234.5.
  EXPECT_EQ(showing("lb_account0").as<DigitLabel>()->text(), "+234.5W");
  press(KeyName::Back);
  EXPECT_TRUE(win) << "Back is taken and ignored";
  win->close();

  open<NiuNiu_LoseController>(-300, Json::object({{"0", -40}}));
  advance(1);
  picture("niuniu-lose");
  EXPECT_TRUE(shows("-300"));
  EXPECT_EQ(showing("lb_account0").as<DigitLabel>()->text(), "-40");
}

// The short form starts at a million, so -999,999 is written in full. W stands for 10,000:
// 1,234,567 gives 123.4, and a zero decimal is left out, as in +100W. Zero has no sign.
TEST(NiuNiuAmounts, ShortFormsAreCut) {
  std::vector<std::string> texts;
  for (const std::int64_t amount :
       {0LL, 5LL, -999'999LL, 1'000'000LL, 1'234'567LL, -20'050'000LL}) {
    texts.push_back(covertToString(amount));
  }
  EXPECT_THAT(texts, ElementsAre("0", "+5", "-999999", "+100W", "+123.4W", "-2005W"));
}

}  // namespace
}  // namespace vorla::test
