/*
 * Drives nodes through the director, the input and the event dispatcher, and checks when their
 * handlers, hooks, actions and timers run. Handlers hear input and events as these are sent, while
 * timers and actions run in a step, which also frees the nodes removed before its end. Tests
 * therefore step or advance time before they look at the outcome, and hold nodes by handles, which
 * throw a Fault once the node is freed.
 */
#include <chrono>

#include "engine/action/Actions.h"
#include "engine/core/Scheduler.h"
#include "engine/input/Input.h"
#include "support/engine/EngineTest.h"
#include "support/engine/ExpectedFault.h"

namespace vorla::test {
namespace {

using testing::ElementsAre;
using NodeTest = EngineTest;

constexpr EventKey<int> PING{"ping"};

/// Every way in which the engine calls a node.
enum class Source { Key, Touch, Timer, Action, Event };
enum class Victim { Self, Parent, LaterListener };

void listen(Node& node, Source source, const std::function<void()>& handler) {
  // The handler runs first and the comma then yields false, which leaves the key or touch
  // unclaimed, so that it goes on to the next listener.
  const auto passOn = [handler](const auto&) { return handler(), false; };
  switch (source) {
    case Source::Key: node.onKey({.pressed = passOn}); break;
    case Source::Touch: node.onTouch({.began = passOn}); break;
    case Source::Timer: node.everyFrame(handler); break;
    case Source::Action: node.runAction(act::forever(act::call(handler))); break;
    case Source::Event: node.on(PING, handler); break;
  }
}

// The key, tap and event come before the step that runs timers and actions, so whichever source a
// handler listens to, one call here triggers it once.
void triggerEverything() {
  G_Input->pressKey(KeyCode::Enter);
  G_Input->tap({});
  G_Events->dispatch(PING, 1);
  G_Director->step();
}

class RemovalTest : public EngineTest,
                    public testing::WithParamInterface<std::tuple<Source, Victim>> {};

TEST_P(RemovalTest, ActsAtOnceAndFreesLater) {
  const auto [source, victim] = GetParam();
  const auto parent = scene->add<Node>();
  const auto later = parent->add<Node>();
  // Added after its sibling, this node lies above it and so hears first. It is also given its
  // handler first.
  const auto first = parent->add<Node>();
  const auto removed = victim == Victim::Self ? first : victim == Victim::Parent ? parent : later;
  int firstCalls = 0;
  int laterCalls = 0;
  listen(*first, source, [&] {
    // With a later listener as the victim this runs twice, the second time for a node that is
    // already freed, hence the removal that allows for its absence.
    removeIfPresent(removed);
    // The handler still uses its own node after removing it or its parent, which works because
    // freeing waits until the handlers are done.
    first->setTag(++firstCalls);
  });
  listen(*later, source, [&] { ++laterCalls; });

  triggerEverything();
  triggerEverything();

  // Removing itself leaves the sibling to hear both rounds (1 and 2 calls), removing the parent
  // silences both at once (1 and 0), and removing the sibling leaves the remover listening (2 and
  // 0).
  EXPECT_EQ(firstCalls, victim == Victim::LaterListener ? 2 : 1);
  EXPECT_EQ(laterCalls, victim == Victim::Self ? 2 : 0);
  EXPECT_THROW(removed->tag(), Fault);
}

INSTANTIATE_TEST_SUITE_P(FromAnyHandler, RemovalTest,
                         testing::Combine(testing::Values(Source::Key, Source::Touch, Source::Timer,
                                                          Source::Action, Source::Event),
                                          testing::Values(Victim::Self, Victim::Parent,
                                                          Victim::LaterListener)));

TEST_F(NodeTest, WorkAtTheEndOfTheStepFindsTheRemovedFreedAndWhatItAsksWaitsAStep) {
  const auto removed = scene->add<Node>();
  removeIfPresent(removed);
  std::vector<std::string> done;
  G_Director->atEndOfStep([&] {
    EXPECT_THROW(removed->tag(), Fault);
    done.emplace_back("first");
    G_Director->atEndOfStep([&] { done.emplace_back("second"); });
  });
  G_Director->step();
  EXPECT_THAT(done, ElementsAre("first"));
  G_Director->step();
  // The third step shows that the work asked for ran once and was not kept.
  G_Director->step();
  EXPECT_THAT(done, ElementsAre("first", "second"));
}

TEST_F(NodeTest, AChildAddedWhileEnteringHearsEachHookOnce) {
  using enum NodeEvent;
  std::vector<NodeEvent> heard;
  auto owned = create<Node>();
  const Handle<Node> parent = *owned;
  parent->onLifecycle([&](NodeEvent event) {
    // Removes a parent that is already on its way out, which must not make the child hear its exit
    // twice.
    if (event == Exit) parent->removeFromParent();
    if (event != Enter) return;
    auto child = create<Node>();
    child->onLifecycle([&](NodeEvent own) { heard.push_back(own); });
    // The child joins while its parent is entering, so it could hear Enter both from being added
    // and from the parent passing it on.
    parent->addChild(std::move(child));
  });
  scene->addChild(std::move(owned));
  parent->removeFromParent();
  EXPECT_THAT(heard, ElementsAre(Enter, EnterTransitionFinish, ExitTransitionStart, Exit, Cleanup));
}

TEST_F(NodeTest, ListenersHearByPriorityThenFromTheTopDown) {
  std::string order;
  const auto hear = [&](Node& node, char mark) {
    node.on(PING, [&order, mark] { order += mark; });
  };
  // Subscribed before the others but without a node, it is heard after the listeners of nodes at
  // the same priority.
  const auto last = G_Events->subscribe(PING, [&] { order += 'f'; });
  const auto panel = scene->add<Node>();
  hear(*panel, 'd');
  // A negative order puts this child beneath its parent, so it hears after the panel, while the
  // child added next lies above the panel and hears before it.
  hear(*panel->addChild(create<Node>(), -1), 'e');
  hear(*panel->add<Node>(), 'c');
  const auto hidden = scene->add<Node>();
  hidden->setVisible(false);
  hear(*hidden, 'b');
  // Never added to the scene, so its mark must not turn up. The hidden node's does: visibility has
  // no say in events.
  const auto offScene = create<Node>();
  hear(*offScene, 'x');
  const auto first = G_Events->subscribe(PING, [&] { order += 'a'; }, {.priority = -1});

  G_Events->dispatch(PING, 0);
  EXPECT_EQ(order, "abcdef");
}

TEST_F(NodeTest, AFaultEndsOnlyItsHandler) {
  const ExpectedFault expected("\"nobody\"");
  int heard = 0;
  scene->on(PING, [&] { scene->find("nobody"); });
  scene->on(PING, [&](int value) { heard = value; });
  G_Events->dispatch(PING, 7);
  EXPECT_EQ(heard, 7);
}

TEST_F(NodeTest, AClaimedTouchKeepsItsEndWhenACoverComesUp) {
  int ended = 0;
  const auto claim = [](const Touch&) { return true; };
  scene->add<Node>()->onTouch({.began = claim, .ended = [&](const Touch&) { ++ended; }});
  G_Input->beginTouch({});
  // The cover claims touches too, but it came up after this one began, so the end still goes to
  // the node below. The tap that follows is the cover's, which leaves the count at 1.
  scene->add<Node>()->onTouch({.began = claim});
  G_Input->endTouch({});
  G_Input->tap({});
  EXPECT_EQ(ended, 1);
}

TEST_F(NodeTest, HitsFollowATurnedScaledAndClippingParent) {
  const auto parent = scene->addCentered(create<Node>());
  parent->setSize({200, 100});
  parent->setScale(2);
  parent->setRotation(-90);
  const auto child = parent->add<Node>();
  child->setPosition({180, 40});
  child->setSize({40, 20});

  // The point is 180 above the parent's centre at (960, 540). Undoing the quarter turn and the
  // scale of 2 gives 90 along its width, so (190, 50) in the parent, within the child's 180 to 220
  // by 40 to 60. The next point comes to (210, 50), past the parent's width of 200, and is lost
  // once the parent clips. The third would hit only if the turn were ignored.
  EXPECT_TRUE(child->hitTest({960, 720}));
  EXPECT_TRUE(child->hitTest({960, 760}));
  EXPECT_FALSE(child->hitTest({1140, 540}));
  parent->setClipsChildren(true);
  EXPECT_FALSE(child->hitTest({960, 760}));
}

TEST_F(NodeTest, ActionsWaitForTheSceneAndRelativeMovesAddUp) {
  auto owned = create<Node>();
  owned->runAction(act::moveBy(0.5, {100, 0}, Ease::backOut()));
  owned->runAction(act::repeat(act::spawn(act::moveBy(0.25, {0, 10}), act::rotateBy(0.1, 540)), 2));
  // This second passes before the node is in the scene and must not count towards its actions.
  advance(1);
  const auto node = scene->addChild(std::move(owned));
  EXPECT_EQ(node->position(), Vec2{});
  advance(0.5);
  // The moves run side by side and each adds its own share: 100 across from the first, twice 10 up
  // from the repeated one. Two turns of 540 make 1080.
  EXPECT_NEAR((node->position() - Vec2{100, 20}).length(), 0, 0.01);
  EXPECT_EQ(node->rotation(), 1080);
  EXPECT_EQ(node->runningActionCount(), 0);
}

TEST_F(NodeTest, ANodesActionsAreFoundWithoutLookingAtEveryOther) {
  // Thousands of boxes each with a running timeline, each asked after its own on every frame.
  std::vector<Handle<Node>> crowd;
  for (int index = 0; index < 20'000; ++index) {
    crowd.push_back(scene->add<Node>());
    crowd.back()->runAction(act::delay(60), 1);
  }
  const auto node = scene->add<Node>();
  node->runAction(act::delay(60), 2);

  const auto began = std::chrono::steady_clock::now();
  int found = 0;
  for (int index = 0; index < 20'000; ++index) {
    found += node->actionByTag(2) != nullptr;
    found += crowd[static_cast<std::size_t>(index)]->runningActionCount();
  }
  node->stopAllActions();
  EXPECT_EQ(found, 40'000);
  // Were each of these 40,000 lookups to walk through all the actions, it would take some 800
  // million steps, far beyond the second allowed.
  EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(1));
  advance(0.1);
  EXPECT_EQ(node->actionByTag(2), nullptr);
  EXPECT_EQ(crowd[0]->runningActionCount(), 1);
}

TEST_F(NodeTest, StoppingInsideACallbackSparesWhatItStartsAfterwards) {
  std::string steps;
  const auto restart = [&] {
    // This also stops the sequence that is calling it, so its next call never runs, while the
    // timer started afterwards lives on.
    scene->stopAllActions();
    scene->after(0.1, [&] { steps += "new"; });
  };
  scene->runAction(act::sequence(act::call(restart), act::call([&] { steps += "old"; })));
  advance(1);
  EXPECT_EQ(steps, "new");
}

TEST_F(NodeTest, AStillSceneAsksForNoFrameAndSleepsUntilItsNextStep) {
  const auto hidden = scene->add<Node>();
  hidden->setVisible(false);
  int ticks = 0;
  scene->every(2, [&] { ++ticks; });
  scene->after(1, [&] { hidden->setX(5), scene->setOpacity(OPAQUE); });
  // Takes the request left by the setup, so that the later look tells of the steps alone.
  G_Director->takeDrawRequest();

  G_Director->step();
  // The timer of one second is due at step 60 and one step is done, which leaves 58 with nothing
  // to do. After 120 steps the next tick is due at step 240, hence 119 below.
  EXPECT_EQ(G_Director->idleFrames(), 58);
  advance(2 - FRAME_TIME);
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(G_Director->idleFrames(), 119);
  EXPECT_FALSE(G_Director->takeDrawRequest());
  hidden->setVisible(true);
  EXPECT_TRUE(G_Director->takeDrawRequest());
}

TEST_F(NodeTest, TheDesignSurfaceIsWhollyVisibleInAnyWindow) {
  G_Director->setWindowSize({960, 720});
  // At two units to a pixel the window's width fits 1920 exactly and its height shows 1440, 360
  // more than the surface's 1080, split evenly above and below. The wide window below shows 2520
  // across, so 300 more on either side.
  EXPECT_EQ(G_Director->visibleRect(), (Rect{{0, -180}, {1920, 1440}}));
  G_Director->setWindowSize({1260, 540});
  EXPECT_EQ(G_Director->windowToWorld({0, 0}), (Vec2{-300, 1080}));
}

}  // namespace
}  // namespace vorla::test
