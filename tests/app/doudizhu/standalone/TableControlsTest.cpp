/*
 * Drives the phrase picker and the table's menu bar in a shell scene, by keys on a TV and by taps
 * on the other device. The picker's tests follow a phrase from a row, a spoken word or a
 * TalkContent event to the message that the game peer receives, so the hub has to be connected
 * before a picker opens. The menu's tests set a table state, read back the enabled buttons and the
 * selection, and collect the events that key presses raise. Both fixtures share one scene, and
 * advance() moves the time on which the delays depend.
 */
#include "app/doudizhu/configs/AppConfig.h"
#include "app/doudizhu/models/TableModel.h"
#include "app/doudizhu/rpc/RPCProxy.h"
#include "app/doudizhu/standalone/controllers/PokerMenuController.h"
#include "app/doudizhu/standalone/controllers/PokerTalkController.h"
#include "app/doudizhu/standalone/scenes/BaseScene.h"
#include "app/doudizhu/standalone/views/TalkTableViewCell.h"
#include "support/Shell.h"

namespace vorla::test {
namespace {

using namespace ddz;
using testing::ElementsAre;
using testing::SizeIs;

constexpr int SAY = 31;

/// A shell scene with the keypad, as the contest table's scene has.
class KeypadScene : public BaseScene {
protected:
  void OnCreate() override {
    BaseScene::OnCreate();
    enableKeypad();
  }
};

class TableControls : public ShellTest {
protected:
  void SetUp() override {
    show<KeypadScene>();
    connectHub();
    advance();
  }

  BaseScene& scene() const { return *G_Director->runningScene().as<BaseScene>(); }

  // The returned handle turns false once the picker has closed, which the tests use to tell a
  // closed picker from an open one.
  Handle<PokerTalkController> openTalk() {
    return scene().popups().createPopup(create<PokerTalkController>(),
                                        {.topmost = true, .nooverlay = true});
  }

  // Collects what the game peer has received since the test began, so a second picker adds to the
  // phrases of the first.
  std::vector<Json> said() const { return doudizhu.received(DoudizhuPeer::Game, SAY); }
};

VORLA_ON_BOTH_DEVICES(TableControls);

TEST_P(TableControls, AVoicePickedPhraseIsSaidAMomentLaterAndThePickerCloses) {
  const auto talk = openTalk();
  advance();
  EXPECT_TRUE(keepsToTheSafeArea(talk.get()));
  picture("shell-talk");
  // Rows are counted from one and TableContent from zero, so the spoken phrase selects row 6 and
  // is sent as entry 5.
  scene().voiceOperator().onVoiceInput("交个朋友吧");
  EXPECT_EQ(talk->selectedIndex(), 6);
  EXPECT_TRUE(keepsToTheSafeArea(talk.get())) << "the send button of a lower row";
  // The phrase waits between 0.15 and 0.35 after the pick. Before that the picker is still open
  // and nothing has been sent.
  advance(0.15);
  EXPECT_THAT(said(), SizeIs(0));
  ASSERT_TRUE(talk);
  advance(0.2);
  ASSERT_THAT(said(), SizeIs(1));
  EXPECT_EQ(said()[0],
            Json::object({{"t", SAY}, {"wordId", 1}, {"word", AppConfig::TableContent.at(5)}}));
  EXPECT_FALSE(talk);
}

TEST_P(TableControls, ThePickerIsWalkedByItsRowsAndLeftWithoutAWord) {
  if (!settings.IsTv()) {
    const auto talk = openTalk();
    advance();
    tap("btnTalk1");
    ASSERT_THAT(said(), SizeIs(1));
    EXPECT_EQ(said()[0]["word"].text(), AppConfig::TableContent.at(0));
    return;
  }
  auto talk = openTalk();
  advance();
  // Up on the first row stays there, and eight Downs from row 1 stop at row 7, the last. The list
  // has scrolled by then, so the first row's button no longer shows.
  press(KeyName::Up);
  EXPECT_EQ(talk->selectedIndex(), 1);
  for (int row = 0; row < 8; ++row)
    press(KeyName::Down, 0.1);
  EXPECT_EQ(talk->selectedIndex(), 7);
  EXPECT_FALSE(showing("btnTalk1"));
  EXPECT_TRUE(showing("btnTalk7"));
  press(KeyName::Ok);
  ASSERT_THAT(said(), SizeIs(1));
  // The wordId is 1 here for entry 6 just as it was for entry 5 above; it is the text that tells
  // the phrases apart.
  EXPECT_EQ(said()[0]["wordId"].integer(), 1);
  EXPECT_EQ(said()[0]["word"].text(), AppConfig::TableContent.at(6));

  talk = openTalk();
  advance();
  press(KeyName::Back);
  EXPECT_FALSE(talk);
  // Still the one phrase from the first picker: leaving with Back sends nothing.
  EXPECT_THAT(said(), SizeIs(1));
}

TEST_P(TableControls, AReusedTalkRowNamesThePhraseThatItShows) {
  std::vector<int> named;
  const auto listening = G_RPCProxy->addEventListener(Events::Network::TalkContent,
                                                      [&](int index) { named.push_back(index); });
  auto cell = create<TalkTableViewCell>();
  cell->init(0);
  cell->setPosition({560, 500});
  const auto row = scene().addChild(std::move(cell));
  const auto other = [&] {
    auto second = create<TalkTableViewCell>();
    second->init(2);
    return scene().addChild(std::move(second));
  }();
  EXPECT_FALSE(other->childByTag(TalkTableViewCell::SELECTED_BACKGROUND)->isVisible());
  advance();
  // The row was built for entry 0 and now shows entry 2. Its button must name 2, or a recycled row
  // would say the phrase it held before.
  row->refreshUI(2);
  EXPECT_TRUE(shows(AppConfig::TableContent.at(2)));
  tap(row->childByTag(TalkTableViewCell::CONFIRM));
  EXPECT_THAT(named, ElementsAre(2));
  // A picker that is open says the phrase that the row names.
  const auto talk = openTalk();
  advance();
  G_RPCProxy->dispatchEvent(Events::Network::TalkContent, 2);
  advance();
  EXPECT_EQ(said().back()["word"].text(), AppConfig::TableContent.at(2));
  EXPECT_FALSE(talk);
}

class TableMenu : public TableControls {
protected:
  void SetUp() override {
    // The base has to run first, because the menu is added to the scene that it shows.
    TableControls::SetUp();
    menu = scene().addChild(create<PokerMenuController>(table));
    menu->setPosition({960, 1080});
    events = menu->events.connect([this](PokerMenuEvent event, std::optional<TableState> state) {
      raised.emplace_back(event, state);
    });
    advance();
  }

  std::vector<PokerMenuController::Button> enabled() const { return menu->enabledButtons(); }

  TableModel table;
  Handle<PokerMenuController> menu;
  Subscription events;
  std::vector<std::pair<PokerMenuEvent, std::optional<TableState>>> raised;
};

VORLA_ON_BOTH_DEVICES(TableMenu);

TEST_P(TableMenu, OffersTheButtonsThatSuitTheTable) {
  using enum PokerMenuController::Button;
  EXPECT_THAT(enabled(), ElementsAre(Set, Quit));
  menu->resetUI(TableState::ready);
  EXPECT_THAT(enabled(), ElementsAre(Talk, Hangup, Set, Quit));
  menu->takeControl();
  advance(0.6);
  EXPECT_TRUE(menu->isInView());
  picture("shell-table-menu");
  if (!settings.IsTv()) return;
  // The selection counts from one, so 4 is Quit, the last of Talk, Hangup, Set and Quit. A further
  // Right leaves it there without a sound.
  press({KeyName::Right, KeyName::Right, KeyName::Right});
  EXPECT_EQ(menu->selectedIndex(), 4u);
  sounds.clear();
  press(KeyName::Right);
  EXPECT_EQ(menu->selectedIndex(), 4u);
  EXPECT_TRUE(sounds.empty()) << "no sound at the end";

  // These two states leave the selection where it was, while playing takes Talk and Hangup away
  // and puts the selection back on the first button.
  for (const TableState unchanged : {TableState::balance, TableState::dispatching}) {
    menu->resetUI(unchanged);
    EXPECT_EQ(menu->selectedIndex(), 4u);
  }
  menu->resetUI(TableState::playing);
  EXPECT_THAT(enabled(), ElementsAre(Set, Quit));
  EXPECT_EQ(menu->selectedIndex(), 1u);

  table.joinedQueue();
  table.ready();
  table.dispatchCards();
  table.electLord();
  table.confirmedLord();
  table.startPlay();
  table.balance();
  table.requestready();
  menu->resetUI(TableState::waitingnextround);
  EXPECT_THAT(enabled(), ElementsAre(Changetable, Set, Quit));
  // Two steps from button 1 reach button 3, which is Quit now that Changetable stands first. The
  // size of one below also shows that no earlier step of this test raised an event.
  press({KeyName::Right, KeyName::Right, KeyName::Ok});
  ASSERT_THAT(raised, SizeIs(1));
  EXPECT_EQ(raised[0].first, PokerMenuEvent::WANT_SHOW_QUIT);
  EXPECT_EQ(raised[0].second, TableState::waitingnextround);
  EXPECT_TRUE(menu->isInView()) << "only hang-up gives the keys back";

  // Down slides the menu out and hands the keys back through WANT_RELEASE_CONTROL.
  press(KeyName::Down, 0.6);
  EXPECT_FALSE(menu->isInView());
  EXPECT_EQ(raised.back().first, PokerMenuEvent::WANT_RELEASE_CONTROL);
}

}  // namespace
}  // namespace vorla::test
