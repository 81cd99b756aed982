/*
 * Exercises the small parts that the shell's scenes are built from: key and voice routing, the
 * loading cover, the on-screen keypad, the paging strip with its dots, and the contest models.
 * Input goes in through simulated keys, taps and drags or straight through onTouch, and a
 * recording scene shows what got past a key holder or a cover. The paging tests build on the same
 * scene and add a strip of three pages, whose offset is negative as it moves to later pages. The
 * model tests at the end need no scene and run once.
 */
#include "app/doudizhu/components/SceneComponents.h"
#include "app/doudizhu/standalone/ShellApp.h"
#include "app/doudizhu/standalone/models/ContestModels.h"
#include "app/doudizhu/standalone/scenes/BaseScene.h"
#include "app/doudizhu/standalone/views/LoadingRun.h"
#include "app/doudizhu/standalone/views/VirtualKeypad.h"
#include "app/doudizhu/standalone/widgets/NodeNavigation.h"
#include "app/doudizhu/standalone/widgets/PagingWidgets.h"
#include "engine/render/nodes/Sprite.h"
#include "support/Shell.h"
#include "support/engine/ExpectedFault.h"

namespace vorla::test {
namespace {

using namespace ddz;
using testing::ElementsAre;

/// A scene that notes the keys that reach it, and what it says to the voice service.
class KeyScene : public BaseScene {
public:
  // Keys and spoken words share one list, so a test can check their order as well as their
  // arrival.
  std::vector<std::string> keys;
  VoiceQuery query;

  bool onKeypadBack() override { return note("back"); }
  bool onKeypadLeft() override { return note("left"); }
  bool onKeypadConfirm() override { return note("ok"); }
  bool onVoiceInput(std::string_view word) override { return note(std::string(word)); }
  VoiceQuery onVoiceQuery() override { return query; }

protected:
  void OnCreate() override {
    BaseScene::OnCreate();
    enableKeypad();
  }

private:
  // Returning true marks the key or word as taken.
  bool note(std::string key) {
    keys.push_back(std::move(key));
    return true;
  }
};

/// Takes some keys and words and leaves the rest, which it lets go on to the scene.
class Holder : public KeypadReceiver {
public:
  bool onKeypadLeft() override { return true; }
  // Asked about keys that the holder did not take: true sends them on to the scene, false drops
  // them.
  bool transferKeypad() const override { return passes; }
  bool onVoiceInput(std::string_view word) override { return word == "mine"; }
  VoiceQuery onVoiceQuery() override { return query; }

  bool passes = true;
  VoiceQuery query;
};

class Pieces : public ShellTest {
protected:
  void SetUp() override {
    show<KeyScene>();
    advance(0.3);
  }
  KeyScene& scene() const { return *G_Director->runningScene().as<KeyScene>(); }
};

VORLA_ON_BOTH_DEVICES(Pieces);

// Left is taken by the holder and Back goes on. With passes off, the first Ok is dropped. Words do
// not follow that flag: "mine" is taken, yet "yours" still reaches the scene. After the cancel the
// second Ok arrives directly, which leaves back, yours and ok.
TEST_P(Pieces, KeysAndWordsThatAHolderLeavesGoOnToTheScene) {
  Holder holder;
  Subscription held = acquireKeypad(holder);
  press(KeyName::Left);
  press(KeyName::Back);
  holder.passes = false;
  press(KeyName::Ok);
  scene().voiceOperator().onVoiceInput("mine");
  scene().voiceOperator().onVoiceInput("yours");
  held.cancel();
  press(KeyName::Ok);
  EXPECT_THAT(scene().keys, ElementsAre("back", "yours", "ok"));
}

TEST_P(Pieces, TheVoiceCommandsAreOneLineOfJson) {
  const std::string prefix = R"({"_scene":"org.vorla.doudizhu:斗地主","_commands":)";
  EXPECT_EQ(scene().voiceOperator().onVoiceQuery(), prefix + R"({},"_fuzzy_words":{}})");

  scene().query.keys = {{"menu", {"菜单", "Menu"}}, {"empty", {}}};
  Holder holder;
  // Both the holder and the scene name "menu". The holder's words win, but the key keeps the place
  // that the scene gave it. An empty list is written as one empty string, and quotes inside a word
  // are escaped.
  holder.query.keys = {{"menu", {"打开菜单"}}, {"say", {"说\"你好\""}}};
  // The subscription must stay in scope, since the holder has the keypad only while it lives.
  const Subscription held = acquireKeypad(holder);
  EXPECT_EQ(
      scene().voiceOperator().onVoiceQuery(),
      prefix + R"({"menu":["打开菜单"],"empty":[""],"say":["说\"你好\""]},"_fuzzy_words":{}})");

  const Json parsed = Json::parse(scene().voiceOperator().onVoiceQuery()).value();
  EXPECT_EQ(parsed["_commands"]["say"].at(0).text(), "说\"你好\"");
}

// A word spoken while noScene is set is dropped and not kept for later, so just the second
// "return" is noted.
TEST_P(Pieces, WithoutARunningSceneAWordDoesNothing) {
  noScene = true;
  scene().voiceOperator().onVoiceInput("return");
  EXPECT_TRUE(scene().keys.empty());
  noScene = false;
  scene().voiceOperator().onVoiceInput("return");
  EXPECT_THAT(scene().keys, ElementsAre("return"));
}

TEST_P(Pieces, TheLoadingCoverHoldsTouchesAndUnlessAskedKeys) {
  bool tapped = false;
  auto target = create<Widget>();
  target->setSize({400, 400});
  target->setPosition({760, 340});
  target->onClick([&] { tapped = true; });
  scene().addChild(std::move(target));

  LoadingRun::show(&scene());
  const auto cover = LoadingRun::shown();
  // A second show while a cover is up changes nothing. Its arguments are dropped too: the text
  // still shows below and Back is still held, although this call asked to let keys through.
  LoadingRun::show(&scene(), Vec2{100, 100}, true);
  EXPECT_EQ(LoadingRun::shown(), cover) << "one at a time";
  advance(0.35);
  picture("shell-loading-run");
  EXPECT_TRUE(showing("textRun"));
  press(KeyName::Back);
  tapAt({960, 540});
  EXPECT_TRUE(scene().keys.empty());
  EXPECT_FALSE(tapped);
  LoadingRun::hide();
  // Hiding again with no cover up has no effect.
  LoadingRun::hide();
  EXPECT_FALSE(LoadingRun::shown());

  // The third argument lets keys through to the scene and the fourth leaves the text out. Touches
  // are held in either case, so the target stays untapped.
  LoadingRun::show(&scene(), Vec2{600, 500}, true, true);
  advance();
  EXPECT_FALSE(showing("textRun"));
  const float textWidth = create<Sprite>("laodingwords_1.png")->size().width;
  // The running picture stands half the width of the words' picture to the left of the given
  // point, even though the words themselves are hidden.
  EXPECT_FLOAT_EQ(showing("spriteRun")->position().x, 600 - textWidth / 2);
  press(KeyName::Back);
  tapAt({960, 540});
  EXPECT_THAT(scene().keys, ElementsAre("back"));
  EXPECT_FALSE(tapped);
  LoadingRun::hide();

  // Nothing on a scene without a keypad.
  auto bare = create<Node>();
  LoadingRun::show(bare.get());
  LoadingRun::show(nullptr);
  EXPECT_FALSE(LoadingRun::shown());
}

// The setters and steps are called first, and the getters then read as if none had been:
// horizontal, not circular, no rows, no nodes and no default node.
TEST_P(Pieces, TheNavigationComponentKeepsItsFirstSettings) {
  const auto navigation = scene().add<NodeNavigation>();
  const auto button = scene().add<Node>();
  navigation->setNavigationStyle(false, true);
  navigation->addRow({button});
  navigation->setDefaultNode(button);
  navigation->getNextNode(NodeNavigation::KeyRight);
  navigation->peekNextNode(NodeNavigation::KeyDown);
  EXPECT_EQ(navigation->name(), "NodeNavigation");
  EXPECT_TRUE(navigation->isHorizontal() && !navigation->isVertical() && !navigation->isCircular());
  EXPECT_EQ(navigation->rows(), 0);
  EXPECT_TRUE(navigation->nodes().empty());
  EXPECT_FALSE(navigation->defaultNode());
}

TEST_P(Pieces, TheOnScreenKeypadFeedsTheScenesKeypad) {
  scene().addChild(create<VirtualKeypad>());
  advance();
  picture("shell-virtual-keypad");
  // The tap on the drawn button arrives as an ordinary Back key, through the scene's own
  // onKeypadBack.
  tap("back");
  EXPECT_THAT(scene().keys, ElementsAre("back"));
}

/// Three pages 300 wide in a touch rectangle of 300.
class Pages : public Pieces {
protected:
  void SetUp() override {
    Pieces::SetUp();
    pages = scene().addChild(
        create<PageControl>(Rect{{800, 400}, {300, 200}}, ddz::ScrollView::DIRECTION_HORIZONTAL));
    for (int page = 0; page < 3; ++page)
      pages->addCell(create<ScrollViewCell>(Size{300, 200}));
  }

  /// Drags by the distance, from the middle of the strip.
  void dragBy(float distance) {
    // The strip covers x from 800 to 1100 and y from 400 to 600, so this is its centre.
    const Vec2 from{950, 500};
    drag(from, from + Vec2{distance, 0});
    // Gives the strip time to finish sliding to a page before its position is read.
    advance(0.5);
  }

  Handle<PageControl> pages;
};

VORLA_ON_BOTH_DEVICES(Pages);

TEST_P(Pages, ADragSettlesOnTheNearestPage) {
  EXPECT_EQ(pages->getCurrentIndex(), 1);
  struct Case {
    float offset;
    int page;
  };
  // The page is the offset divided by 300 and rounded: 449 is 1.497 pages and settles on the
  // second, 450 is 1.5 and settles on the third. Offsets past either end settle on the last or
  // first page.
  for (const Case drag : {Case{-449, 2}, {-450, 3}, {-1000, 3}, {200, 1}}) {
    pages->setContentOffset(drag.offset);
    pages->onTouch("began", {950, 500});
    // A move of 41 is just enough to count as a drag and not as a tap.
    pages->onTouch("moved", {950 - 41, 500});
    // The move has shifted the content, so the offset under test is set again before the finger
    // lifts.
    pages->setContentOffset(drag.offset);
    pages->onTouch("ended", {950 - 41, 500});
    advance(0.5);
    EXPECT_EQ(pages->getCurrentIndex(), drag.page) << "from " << drag.offset;
    EXPECT_FLOAT_EQ(pages->getView().position().x, -300.0F * (drag.page - 1));
  }
  // By a finger: 160 to the left settles on the second page, 300 more on the third.
  pages->setCurrentIndex(1);
  // 160 of 300 is over half a page, so the strip goes on to the second page at -300. A further 300
  // brings it to -600, the third.
  dragBy(-160);
  EXPECT_EQ(pages->getCurrentIndex(), 2);
  dragBy(-300);
  EXPECT_EQ(pages->getCurrentIndex(), 3);
  EXPECT_FLOAT_EQ(pages->getView().position().x, -600);
}

TEST_P(Pages, TheContentStaysWithinItsBounce) {
  // Three pages are 900 wide in a view of 300, so the content can run to -600, and the bounce
  // allows 140 more at each end: -740 and 140.
  pages->setContentOffset(-5000);
  EXPECT_FLOAT_EQ(pages->getView().position().x, -740);
  pages->setContentOffset(5000);
  EXPECT_FLOAT_EQ(pages->getView().position().x, 140);

  // Narrower than its rectangle: the upper bound is tested first.
  auto narrow = scene().addChild(
      create<PageControl>(Rect{{0, 0}, {800, 200}}, ddz::ScrollView::DIRECTION_HORIZONTAL));
  narrow->addCell(create<ScrollViewCell>(Size{500, 200}));
  // The bounds cross here: the upper is 140 and the lower is 800 - 500 - 140 = 160. An offset of
  // 150 is over the upper one and becomes 140, while 0 passes that test and is raised to 160.
  // Testing the lower bound first would turn 150 into 160.
  narrow->setContentOffset(150);
  EXPECT_FLOAT_EQ(narrow->getView().position().x, 140);
  narrow->setContentOffset(0);
  EXPECT_FLOAT_EQ(narrow->getView().position().x, 160);
}

// A cell follows the touch as long as the finger has moved less than 40. At 39 it gets the whole
// touch and then a tap; at 40 it gets "cancelled" in place of the move, and neither an end nor a
// tap.
TEST_P(Pages, ATapReachesTheCellAndADragDoesNot) {
  struct Cell : ScrollViewCell {
    using ScrollViewCell::ScrollViewCell;
    void onTouch(std::string_view phase, Vec2) override { phases->push_back(std::string(phase)); }
    void onTap(Vec2) override { phases->push_back("tap"); }
    std::vector<std::string>* phases = nullptr;
  };
  std::vector<std::string> phases;
  auto strip = scene().addChild(
      create<PageControl>(Rect{{0, 0}, {300, 200}}, ddz::ScrollView::DIRECTION_HORIZONTAL));
  EXPECT_FALSE(strip->onTouch("began", {100, 100})) << "no cells, no touches";
  auto cell = create<Cell>(Size{300, 200});
  cell->phases = &phases;
  strip->addCell(std::move(cell));
  EXPECT_EQ(strip->getCurrentIndex(), 1);
  strip->onTouch("began", {100, 100});
  strip->onTouch("moved", {139, 100});
  strip->onTouch("ended", {139, 100});
  EXPECT_THAT(phases, ElementsAre("began", "moved", "ended", "tap"));
  phases.clear();
  strip->onTouch("began", {100, 100});
  strip->onTouch("moved", {140, 100});
  strip->onTouch("ended", {140, 100});
  EXPECT_THAT(phases, ElementsAre("began", "cancelled"));

  strip->addCell(create<ScrollViewCell>(Size{300, 200}));
  strip->setCurrentIndex(2);
  // Cells are counted from one. Removing the last cell while it is the current one takes the index
  // back to the cell before it.
  strip->removeCellAtIndex(2);
  EXPECT_EQ(strip->getCurrentIndex(), 1);

  // Announces the fault before the call that raises it, so that the harness tolerates it.
  const ExpectedFault direction("invalid direction", ExpectedFault::Need::Tolerated);
  EXPECT_THROW(create<ddz::ScrollView>(Rect{}, 3), Fault);
}

TEST_P(Pages, OnlyTheSelectedDotShowsAsSelected) {
  auto dots = scene().addChild(create<SlideIndicator>(3, 1, "kit/dot.png", "kit/ring.png", 40));
  const auto pictures = [&] {
    std::vector<std::string> names;
    for (const auto& dot : dots->dotSprites())
      names.push_back(dot.as<Sprite>()->picture());
    return names;
  };
  dots->selectPage(3);
  // There is no seventh page, so the third dot stays selected.
  dots->selectPage(7);
  EXPECT_THAT(pictures(), ElementsAre("kit/dot.png", "kit/dot.png", "kit/ring.png"));
  const Vec2 before = dots->position();
  // Three dots 40 apart span 80, and aligning moves the row left by half of that. A single dot
  // spans nothing and stays where it is.
  dots->alignTo();
  EXPECT_FLOAT_EQ(dots->position().x, before.x - 40);
  auto single = scene().addChild(create<SlideIndicator>(1, 1, "kit/dot.png", "kit/ring.png", 40));
  single->alignTo();
  EXPECT_FLOAT_EQ(single->position().x, 0);
}

TEST(ContestModels, NewModelsStandAtTheirFirstStateWithTheirDefaults) {
  PlayerContestModel seat;
  EXPECT_EQ(seat.getState(), PlayerState::idle);
  EXPECT_EQ(seat.cardscount, 17);
  EXPECT_EQ(seat.leftcardsnum, 17);
  EXPECT_EQ(seat.gender, "male");
  EXPECT_EQ(seat.signature, "'");

  std::vector<std::pair<PlayerState, PlayerState>> changes;
  const auto noted = seat.CHANGE_STATE_EVENT.connect(
      [&](PlayerState from, PlayerState to) { changes.emplace_back(from, to); });
  seat.ready();
  seat.decideCallLord();
  seat.callLord(true);
  seat.selfCertified();
  seat.wait();
  seat.myturn();
  // Neither reset nor win is accepted during the countdown. Once sendedCard has ended the turn,
  // win leads to winner, and reset leads from there back to idle.
  seat.reset();
  EXPECT_EQ(seat.getState(), PlayerState::countdown) << "no reset in the middle of a turn";
  seat.win();
  EXPECT_EQ(seat.getState(), PlayerState::countdown);
  seat.sendedCard();
  seat.win();
  seat.reset();
  EXPECT_EQ(seat.getState(), PlayerState::idle);
  EXPECT_EQ(changes.back(), std::pair(PlayerState::winner, PlayerState::idle));

  TableContestModel table(Json::object({{"baseCoins", 50}}));
  EXPECT_EQ(table.getState(), TableState::prepare);
  // A field given in the Json replaces its default, and one left out, such as roomId, keeps it.
  EXPECT_EQ(table.baseCoins, 50);
  EXPECT_EQ(table.roomId, 1000);
  // A step that does not fit the present state is ignored: no lord can be elected while the table
  // is still preparing.
  table.electLord();
  EXPECT_EQ(table.getState(), TableState::prepare);
  EXPECT_EQ(TableContestModel::CountDown, 20);

  const ContestModel offer = ContestModel::fromOffer(
      Json::object({{"is_onsale", 1}, {"gameRule", "规则"}, {"gamePrizeCoins", Json::array({1})}}));
  EXPECT_EQ(offer.isOnsale, 1);
  EXPECT_EQ(offer.gameRule, "规则");
  EXPECT_EQ(offer.gamePrizeCoins.size(), 1u);
  // An offer without fields is accepted. The level falls back to 1, and the three numbers summed
  // below to 0.
  const ContestModel empty = ContestModel::fromOffer(Json::object());
  EXPECT_EQ(empty.gameLevel, 1);
  EXPECT_EQ(empty.modelId + empty.gamePool + empty.joinTime, 0);
}

}  // namespace
}  // namespace vorla::test
