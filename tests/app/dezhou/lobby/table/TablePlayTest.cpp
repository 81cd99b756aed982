/*
 * Plays whole hands at the table, from the deal through turns, pots and changing seats to leaving,
 * and checks what is drawn against what is sent. Play starts a named script, if need be only its
 * first steps, and Step carries it on, so a test can look at the table between two messages.
 * Actions come back as DZ_USER_BET requests whose number holds the choice: -1 folds, 0 checks and
 * a positive number puts in chips. The checks on pots and timers depend on the seconds advanced
 * before them, so a changed animation length can move them.
 */
#include "app/dezhou/common/CommonDZ.h"
#include "app/dezhou/lobby/BoxesDZ.h"
#include "app/dezhou/lobby/TableBoxesDZ.h"
#include "app/dezhou/lobby/boxes/PlayAddChipDZ.h"
#include "app/dezhou/lobby/table/PlayLayerLobbyDZ.h"
#include "app/dezhou/lobby/table/TableSteps.h"
#include "engine/render/text/Label.h"
#include "engine/widget/Slider.h"
#include "engine/widget/Widget.h"
#include "peers/dezhou/DezhouDealer.h"
#include "peers/dezhou/DezhouPeers.h"
#include "support/Hall.h"

namespace vorla::test {
namespace {

using enum KeyName;
namespace Code = dz::VorlaCommand;
using dz::BoxDZ::CountdownTimerDZ;
using dz::BoxDZ::GeneralTipsDZ;
using dz::BoxDZ::PlayAddChipDZ;
using dz::BoxDZ::PlayMenuDZ;
using dz::BoxDZ::PlayMenuHelpDZ;
using dz::BoxDZ::UserInfoDZ;
using namespace dz_table;

// For what a phone alone has, such as the raise slider and the ticks for automatic actions; the
// Hall base is started as a mobile device.
class PhoneTableDZ : public testing::Test, public Hall {
protected:
  PhoneTableDZ() : Hall(DeviceModel::Mobile) {}
};

TEST_F(PhoneTableDZ, TicksAnAutomaticActionThenRaisesTheStackAndLaterFolds) {
  Deal(*this);
  gamePeers<DezhouPeers>().dezhou.forgetRequests();
  Play(*this, "script: the others' turn, then the user's", 1);
  ASSERT_TRUE(showing("Button_auto_checkorfold"));
  tap("Button_auto_checkorfold");
  EXPECT_EQ(gamePeers<DezhouPeers>().dezhou.received(Code::DZ_NOTICE_AUTO_OUT_CARD),
            std::vector{Json::object({{"opt", 1}})});
  picture("dz_phone_auto");

  Step(*this);
  // The television's countdown box must stay away on a phone, where the buttons and the ring at
  // the seat take its place.
  EXPECT_FALSE(onTop(CountdownTimerDZ));
  EXPECT_FALSE(showing("Button_auto_checkorfold"));
  ASSERT_TRUE(showing("Button_m_raise"));
  EXPECT_TRUE(Table().Core().betting._countdownTimerOtherDZ);
  // The first tap opens the slider and sends nothing; the second one, after the slider is set,
  // sends the raise.
  tap("Button_m_raise");
  auto slider = showing("Slider_raise").as<Slider>();
  ASSERT_TRUE(slider);
  picture("dz_phone_raise");
  // The slider at 100 stands for the whole stack, so the bet sent below is 10000.
  slider->setValue(100);
  tap("Button_m_raise");
  EXPECT_EQ(gamePeers<DezhouPeers>().dezhou.received(Code::DZ_USER_BET), std::vector{Num(10000)});
  EXPECT_FALSE(showing("Button_m_raise"));

  Play(*this, "script: the user's turn again");
  tap("Button_m_fold");
  // The earlier raise is still in the list, so only the last request is compared; a fold goes out
  // as -1.
  EXPECT_EQ(gamePeers<DezhouPeers>().dezhou.received(Code::DZ_USER_BET).back(), Num(-1));
}

using TablePlayDZ = DeviceTest;
VORLA_ON_BOTH_DEVICES(TablePlayDZ);

void OpenMenu(Hall& hall) {
  if (hall.settings.IsTv()) {
    hall.press(Menu);
  } else {
    hall.tap("Button_menu");
  }
  // A failure here ends the helper but not the test that called it.
  ASSERT_TRUE(Hall::onTop(PlayMenuDZ));
}

/// The user's turn with these actions offered: a call of 100, a raise step of 100, a stack of 800.
Json MyTurn(bool call, bool raise, bool allin, bool check, bool fold) {
  // An action that is not offered is still in the record with its number, and is_visible alone
  // tells the table to refuse it.
  const auto button = [](bool shown, dz::Chips num) {
    return Json::object({{"is_visible", shown}, {"num", num}});
  };
  return Json::object({{"sit_id", 1},
                       {"player_id", 10001},
                       {"buttons", Json::object({{"call", button(call, 100)},
                                                 {"raise", button(raise, 100)},
                                                 {"allin", button(allin, 800)},
                                                 {"check", button(check, 0)},
                                                 {"fold", button(fold, -1)}})}});
}

/// A node's box in the table layout's own space, which is the design surface's.
Rect InLayout(const Node& layout, const Node& node) {
  // Converts the low and the high corner separately and takes the size from their difference,
  // which takes in the scale between window and layout. The limits of 1920 by 1080 used below can
  // then be compared directly.
  const Rect box = node.worldBox();
  const Vec2 low = layout.toLocal(box.origin);
  const Vec2 high = layout.toLocal({box.right(), box.top()});
  return {low, {high.x - low.x, high.y - low.y}};
}

// With a player on every seat, the controls of the user's turn and of the others' turns cover
// nothing that a player reads: no seat, name, stack, card or badge, no bet or pot, no board card.
TEST_F(PhoneTableDZ, ItsControlsLeaveEverySeatInSight) {
  // Deals first and then replaces the seats with five players, so that each place around the table
  // is taken before anything is measured.
  Deal(*this);
  Json sits = Json::array({Seat(1, 10001, "小明", 10000, 0), Seat(2, 20002, "阿强", 8595, 0),
                           Seat(3, 20003, "大伟", 5000, 0), Seat(4, 20004, "丽丽", 12390, 0),
                           Seat(5, 20005, "小红", 7000, 0)});
  gamePeers<DezhouPeers>().dezhou.push(Code::DZ_SHOWVIEWS, Json::object({{"sits", sits}}));
  advance(0.5);
  gamePeers<DezhouPeers>().dezhou.push(Code::DZ_SEND_CARD,
                                       Json::object({{"card1", "41"}, {"card2", "4d"}}));
  // The cards must have landed before the boxes are collected, since these are measured once and
  // not again for each turn.
  advance(3);
  auto& core = Table().Core();
  ASSERT_EQ(core.seats.Views().size(), 5U);
  const Node& layout = core.Stage().Layout();

  // Each place that has to stay clear, with the name that a failure prints for it.
  std::vector<std::pair<std::string, Rect>> needed;
  for (int seat = 1; seat <= 5; ++seat) {
    const std::string n = std::to_string(seat);
    for (const char* name :
         {"Button_hp_", "Sprite_chipsNumBg_", "Sprite_dealer_", "Sprite_table_card_placeholder"}) {
      needed.emplace_back(name + n, InLayout(layout, *layout.find(name + n)));
    }
  }
  for (int pot = 1; pot <= 4; ++pot) {
    const std::string name = "Sprite_edge_pool_" + std::to_string(pot);
    needed.emplace_back(name, InLayout(layout, *layout.find(name)));
  }
  for (const char* name : {"Sprite_chipsNumBg_6", "Sprite_card_type_bg", "Text_room",
                           "Text_current_time", "Button_menu", "Button_reward"}) {
    needed.emplace_back(name, InLayout(layout, *layout.find(name)));
  }
  for (const auto& view : core.seats.Views()) {
    const std::string seat = "seat " + std::to_string(view->_seatId.Number());
    for (const auto& part : showingNodes(*view)) {
      // Leaves out the view itself and takes only the parts showing inside it, so a control is
      // held against what is drawn and not against the box of the whole seat.
      if (part.get() != view.get()) needed.emplace_back(seat, InLayout(layout, *part));
    }
    // An action badge stands 125 px above the seat.
    const Vec2 at = layout.toLocal(view->toWorld({})) + Vec2{0, 125};
    // Kept clear by its numbers, whether or not a badge shows. A seat at (400, 300) has its badge
    // centred at (400, 425), so the box runs from 352 to 448 across and from 394 to 456 upwards.
    needed.emplace_back(seat + " badge", Rect{at - Vec2{48, 31}, {96, 62}});
  }

  const auto expectClear = [&](const char* when) {
    int controls = 0;
    // One list serves both turns: a control that does not show is skipped, and the count below
    // keeps the check from passing with nearly nothing on the screen.
    for (const char* name :
         {"Button_auto_checkorfold", "Button_auto_check", "Button_auto_call_all",
          "Button_m_rapid_bet_1", "Button_m_rapid_bet_2", "Button_m_rapid_bet_3", "Button_m_fold",
          "Button_m_call", "Button_m_raise", "Sprite_raise_bg", "Slider_raise"}) {
      const auto control = showing(name);
      if (!control) continue;
      ++controls;
      const Rect box = InLayout(layout, *control);
      // The margins are a twentieth of the design size: 96 of 1920 at the sides, 54 of 1080 above
      // and below. A control must therefore lie between 96 and 1824 across and between 54 and 1026
      // upwards.
      EXPECT_GE(box.left(), 96) << when << ": " << name;
      EXPECT_LE(box.right(), 1920 - 96) << when << ": " << name;
      EXPECT_GE(box.bottom(), 54) << when << ": " << name;
      EXPECT_LE(box.top(), 1080 - 54) << when << ": " << name;
      for (const auto& [what, place] : needed) {
        EXPECT_TRUE(box.intersection(place).empty()) << when << ": " << name << " covers " << what;
      }
    }
    EXPECT_GE(controls, 3) << when;
  };

  Json others =
      Json::object({{"sit_id", 5},
                    {"player_id", 20005},
                    {"auto_control_show_view",
                     Json::object({{"check_or_fold", Json::object({{"is_visible", true}})},
                                   {"auto_check", Json::object({{"is_visible", true}})},
                                   {"follow_any_note", Json::object({{"is_visible", true}})}})}});
  gamePeers<DezhouPeers>().dezhou.push(Code::DZ_OUT_CARD, others);
  advance(0.5);
  ASSERT_TRUE(showing("Button_auto_call_all"));
  expectClear("another's turn");

  Json mine = MyTurn(true, true, true, false, true);
  // These quick bets are visible but not enabled; a greyed button takes up its place all the same,
  // so it is measured too.
  const auto quick = [](int num, const char* name) {
    return Json::object(
        {{"is_visible", true}, {"is_enable", false}, {"num", num}, {"name", name}, {"type", 0}});
  };
  // MyTurn gives no quick bets, so they are added to its buttons and the buttons are set back into
  // the turn.
  Json buttons = mine["buttons"];
  buttons.set("quick_bet", Json::array({quick(20, "2"), quick(30, "3"), quick(40, "4")}));
  mine.set("buttons", buttons);
  gamePeers<DezhouPeers>().dezhou.push(Code::DZ_OUT_CARD, mine);
  advance(0.5);
  // The slider and its background show only after this tap, and expectClear would skip them
  // without it.
  tap("Button_m_raise");
  ASSERT_TRUE(showing("Slider_raise"));
  ASSERT_TRUE(showing("Button_m_rapid_bet_1"));
  expectClear("the user's turn");
  picture("dz_phone_all_seats");
}

// A button or key whose action the turn does not offer sends nothing; the one that is offered acts.
TEST_P(TablePlayDZ, EachTurnTakesOnlyTheActionsItOffers) {
  struct Case {
    const char* name;
    Json turn;
    std::vector<const char*> refusedButtons;
    // Keys that must send nothing and leave the countdown box open for the key that does act.
    std::vector<KeyName> refusedKeys;
    const char* button;
    KeyName key;
    dz::Chips sends;
  };
  // The buttons change their meaning with the turn: with the all-in alone, the raise button sends
  // the stack of 800, and where a check is offered, the call button sends 0.
  const Case cases[] = {
      {"the all-in alone",
       MyTurn(false, false, true, false, true),
       {"Button_m_call"},
       {Up, Right},
       "Button_m_raise",
       Ok,
       800},
      {"nothing but a fold",
       MyTurn(false, false, false, false, true),
       {"Button_m_call", "Button_m_raise", "Button_m_rapid_bet_1"},
       {Up, Right, Ok},
       "Button_m_fold",
       Down,
       -1},
      {"a check without a fold",
       MyTurn(false, true, true, true, false),
       {"Button_m_fold"},
       {Down},
       "Button_m_call",
       Up,
       0},
  };
  Deal(*this);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gamePeers<DezhouPeers>().dezhou.push(Code::DZ_OUT_CARD, c.turn);
    advance();
    // Cleared for each case, so that the comparison at the end also proves that the one action was
    // sent exactly once.
    gamePeers<DezhouPeers>().dezhou.forgetRequests();
    if (settings.IsTv()) {
      ASSERT_TRUE(onTop(CountdownTimerDZ));
      for (const KeyName key : c.refusedKeys)
        press(key);
      EXPECT_TRUE(gamePeers<DezhouPeers>().dezhou.received(Code::DZ_USER_BET).empty());
      ASSERT_TRUE(onTop(CountdownTimerDZ));
      press(c.key);
    } else {
      for (const char* name : c.refusedButtons) {
        ASSERT_TRUE(showing(name)) << name;
        // A refused button stays in sight but disabled, and is tapped all the same to show that
        // the tap sends nothing.
        EXPECT_FALSE(showing(name).as<Widget>()->isEnabled()) << name;
        tap(name);
      }
      EXPECT_TRUE(gamePeers<DezhouPeers>().dezhou.received(Code::DZ_USER_BET).empty());
      // The string_view compares the characters; comparing the two pointers would compare
      // addresses.
      if (std::string_view(c.name) == "nothing but a fold") picture("dz_phone_greyed");
      tap(c.button);
    }
    EXPECT_EQ(gamePeers<DezhouPeers>().dezhou.received(Code::DZ_USER_BET),
              std::vector{Num(c.sends)});
    // The turn's controls go away with the action: the box on a television, the buttons on a
    // phone.
    EXPECT_FALSE(onTop(CountdownTimerDZ));
    EXPECT_FALSE(showing("Button_m_fold"));
  }
}

TEST_P(TablePlayDZ, TopsUpFromTheMenu) {
  EnterTable(*this);
  Play(*this, "script: a deal", 1);
  OpenMenu(*this);
  picture("dz_menu");
  choose("Button_buma");
  ASSERT_TRUE(onTop(PlayAddChipDZ));
  picture("dz_top_up");
  gamePeers<DezhouPeers>().dezhou.forgetRequests();
  if (settings.IsTv()) {
    // The box opens at 10000, which the phone below confirms unchanged; one Left takes a step of
    // 500 off, giving 9500.
    press(Left);
    press(Ok);
    EXPECT_EQ(gamePeers<DezhouPeers>().dezhou.received(Code::DZ_ADD_CHIP),
              std::vector{Json::object({{"num", 9500}, {"is_set_default_buy_bet", 0}})});
  } else {
    tap("Button_confirm");
    EXPECT_EQ(gamePeers<DezhouPeers>().dezhou.received(Code::DZ_ADD_CHIP),
              std::vector{Json::object({{"num", 10000}, {"is_set_default_buy_bet", 0}})});
  }
  EXPECT_FALSE(onTop(PlayAddChipDZ));
  // The server's notice carries the whole new stack and not the amount added: 12000 is shown as
  // 1.2万.
  gamePeers<DezhouPeers>().dezhou.push(Code::DZ_HAVE_ADD_CHIP,
                                       Json::object({{"sit_id", 1}, {"bet", 12000}}));
  advance();
  EXPECT_EQ(Table().MyPlayerView()->_chipText->text(), "1.2万");
}

TEST_P(TablePlayDZ, LeavingInAHandAsksFirst) {
  Deal(*this);
  gamePeers<DezhouPeers>().dezhou.forgetRequests();
  press(Back);
  ASSERT_TRUE(onTop(GeneralTipsDZ));
  EXPECT_TRUE(shows(dz::LEAVING_TEXT));
  picture("dz_leave_asks");
  if (settings.IsTv()) {
    // The question opens with its confirming choice selected, so OK is enough to leave.
    press(Ok);
  } else {
    tap("Button_confirm");
  }
  EXPECT_EQ(gamePeers<DezhouPeers>().dezhou.received(Code::DZ_LOGOUT_ROOM).size(), 1U);
  EXPECT_TRUE(waitUntil([] { return static_cast<bool>(showing("List_rooms")); }));
}

// No hand has been dealt here, so leaving asks nothing: the logout goes out at once and no box
// remains.
TEST_P(TablePlayDZ, LeavingByTheMenuBetweenHandsIsClean) {
  EnterTable(*this);
  OpenMenu(*this);
  gamePeers<DezhouPeers>().dezhou.forgetRequests();
  choose("Button_likai");
  EXPECT_EQ(gamePeers<DezhouPeers>().dezhou.received(Code::DZ_LOGOUT_ROOM).size(), 1U);
  EXPECT_TRUE(waitUntil([] { return static_cast<bool>(showing("List_rooms")); }));
  EXPECT_EQ(boxCount(), 0U);
  // Runs on for two seconds with the table gone, so that a timer or animation it had left behind
  // would fire inside this test.
  advance(2);
}

TEST_P(TablePlayDZ, ThreeAllInsMakeSidePotsThatArePaidOut) {
  Deal(*this);
  Play(*this, "script: three all-ins", 9);
  advance(1);
  auto& chips = Table().Core().chips;
  // Two edge pots are in use, 6000 and 3000, and the third stays hidden.
  EXPECT_TRUE(chips._edgePoolSpriteList[0].spot->isVisible());
  EXPECT_EQ(chips._edgePoolSpriteList[0].chips, 6000);
  EXPECT_EQ(chips._edgePoolSpriteList[1].chips, 3000);
  EXPECT_FALSE(chips._edgePoolSpriteList[2].spot->isVisible());
  EXPECT_EQ(chips._chipsTotalPool.chips, 6000);
  picture("dz_side_pots");
  Step(*this);
  // The payout goes pot by pot. After 8 seconds the total pool is empty while the first edge pot
  // still holds its 6000; 3 seconds later that one is empty, and after 3 more so is the second.
  advance(8);
  EXPECT_EQ(chips._chipsTotalPool.chips, 0);
  EXPECT_EQ(chips._edgePoolSpriteList[0].chips, 6000);
  advance(3);
  picture("dz_side_pots_paid");
  EXPECT_EQ(chips._edgePoolSpriteList[0].chips, 0);
  EXPECT_EQ(chips._edgePoolSpriteList[1].chips, 3000);
  advance(3);
  EXPECT_EQ(chips._edgePoolSpriteList[1].chips, 0);
  advance(1);
  EXPECT_EQ(Table().MyPlayerView()->_chipText->text(), "3000");
}

TEST_P(TablePlayDZ, TwoWinnersShareTheMainPot) {
  Deal(*this);
  Play(*this, "script: a split pot", 3);
  advance(1);
  // A reference, so the checks below read the pool as it is after each step.
  auto& pot = Table().Core().chips._chipsTotalPool;
  EXPECT_EQ(pot.chips, 400);
  Step(*this);
  // Each winner gets half of the 400, one after the other: 200 is left after the first payment,
  // and the spot stays visible until the second empties it.
  advance(2.5);
  EXPECT_EQ(pot.chips, 200);
  EXPECT_TRUE(pot.spot->isVisible());
  advance(3);
  EXPECT_EQ(pot.chips, 0);
  EXPECT_FALSE(pot.spot->isVisible());
  EXPECT_EQ(pot.text->text(), "0");
  picture("dz_split_pot");
}

TEST_P(TablePlayDZ, SeatsChangeInTheMiddleOfAHand) {
  Deal(*this);
  Play(*this, "script: seats change in the hand", 4);
  auto& core = Table().Core();
  ASSERT_TRUE(core.betting._countdownTimerOtherDZ);
  Step(*this, 1);
  advance(2.5);
  const auto newcomer = core.seats.ViewOf(dz::ServerSeat::From(3));
  ASSERT_TRUE(newcomer);
  EXPECT_TRUE(newcomer->isVisible());
  // Someone who sits down during a hand is shown dimmed, as not taking part in it.
  EXPECT_TRUE(newcomer->GetIsTranslucent());
  EXPECT_TRUE(core.betting._countdownTimerOtherDZ) << "the ring follows its seat";
  Step(*this);
  // The next step takes away the player whose turn was running, so the view and the ring at that
  // seat must go together.
  EXPECT_FALSE(core.seats.ViewOf(dz::ServerSeat::From(2)));
  EXPECT_FALSE(core.betting._countdownTimerOtherDZ) << "its player stood up";
  EXPECT_EQ(core.seats._myPlayerView->_cardList.size(), 2U) << "the user's cards stay known";
  picture("dz_seats_change");
}

// The stand-in dealer of the real program plays a turn that the user lets run out as a server
// would: the user folds, since the turn offers no check, and the hand goes on without the user.
TEST_P(TablePlayDZ, TheStandInDealerFoldsForAUserWhoseTurnRunsOut) {
  // The dealer is added before the table is entered, so that it is there to run the hand from the
  // start.
  DezhouDealer dealer(gamePeers<DezhouPeers>().dezhou);
  addPeer(dealer);
  EnterTable(*this);
  // A television shows the turn as the countdown box, a phone by its action buttons; the fold
  // button stands for them here.
  const auto myTurn = [this] {
    return settings.IsTv() ? onTop(CountdownTimerDZ) : static_cast<bool>(showing("Button_m_fold"));
  };
  ASSERT_TRUE(waitUntil(myTurn));
  picture("dz_turn_runs_out");
  auto& core = Table().Core();
  ASSERT_TRUE(core.seats._myPlayerView);
  // After 14 seconds the user must still be in the hand, and the fold has to come within the next
  // 4.
  advance(14);
  EXPECT_FALSE(core.seats._myPlayerView->GetIsTranslucent()) << "not before the turn has run out";
  ASSERT_TRUE(waitUntil([&] { return core.seats._myPlayerView->GetIsTranslucent(); }, 4))
      << "the user has folded";
  // The app itself sends no bet when the time is up; the fold comes from the dealer.
  EXPECT_TRUE(gamePeers<DezhouPeers>().dezhou.received(Code::DZ_USER_BET).empty());
  ASSERT_TRUE(waitUntil([&] { return dealer.handsFinished() == 1; }, 40)) << "the hand goes on";
  EXPECT_FALSE(myTurn()) << "no more turns for a user out of the hand";
}

TEST_P(TablePlayDZ, TheHandRankChartSlidesInAndOut) {
  EnterTable(*this);
  OpenMenu(*this);
  choose("Button_paixing");
  ASSERT_TRUE(onTop(PlayMenuHelpDZ));
  advance(1);
  picture("dz_hand_ranks");
  // The chart and the room's name keep to the safe area, and the chart leaves the name in sight.
  EXPECT_TRUE(insideSafeArea("Sprite_bg"));
  EXPECT_TRUE(insideSafeArea("Text_room"));
  EXPECT_FALSE(overlap(showing("Sprite_bg")->worldBox(), showing("Text_room")->worldBox()));
  if (settings.IsTv()) {
    // Closing takes time: 0.2 seconds after the key or tap the chart is still on top, sliding out,
    // and half a second later it is gone.
    press(Ok, 0.2);
  } else {
    tapAt({1500, 500}, 0.2);
  }
  EXPECT_TRUE(onTop(PlayMenuHelpDZ));
  advance(0.5);
  EXPECT_FALSE(onTop(PlayMenuHelpDZ));
}

TEST_P(TablePlayDZ, ASeatShowsItsStatsCard) {
  EnterTable(*this);
  Play(*this, "script: a deal", 1);
  if (settings.IsTv()) {
    // One Left leads from the user's own seat to the one that a phone taps as Button_hp_2.
    press(Left);
    press(Ok);
  } else {
    tap("Button_hp_2");
  }
  ASSERT_TRUE(onTop(UserInfoDZ));
  EXPECT_TRUE(shows("阿强"));
  EXPECT_TRUE(shows("34%"));
  // The card gives this amount in full and not shortened to 万 as the stacks at the table are.
  EXPECT_TRUE(shows("350000"));
  picture("dz_stats_card");
  press(Back);
  EXPECT_FALSE(onTop(UserInfoDZ));
}

TEST_P(TablePlayDZ, ATipIsAnsweredByTheDealer) {
  EnterTable(*this);
  Play(*this, "script: a deal", 1);
  gamePeers<DezhouPeers>().dezhou.forgetRequests();
  if (settings.IsTv()) {
    // The button for the tip is the third stop to the left of where the selection starts.
    press({Left, Left, Left});
    press(Ok);
  } else {
    tap("Button_reward");
  }
  ASSERT_EQ(gamePeers<DezhouPeers>().dezhou.received(Code::DZ_TO_REWARD).size(), 1U);
  // A missing sound reads as 0, which the lower bound below refuses; the range allowed is 1 to 30.
  const auto sound =
      gamePeers<DezhouPeers>().dezhou.received(Code::DZ_TO_REWARD).front()["sound"].integerOr(0);
  EXPECT_GE(sound, 1);
  EXPECT_LE(sound, 30);
  // The answer carries the stack left after the tip, 9000, and that number is what the seat shows.
  gamePeers<DezhouPeers>().dezhou.push(
      Code::DZ_TO_REWARD_RESULT,
      Json::object({{"sit_id", 1}, {"bet", 9000}, {"num", 1000}, {"sound", 7}}));
  advance();
  EXPECT_TRUE(shows("就知道你会对我好"));
  EXPECT_EQ(Table().MyPlayerView()->_chipText->text(), "9000");
  picture("dz_tip");
  // The dealer's words take themselves away within 2.5 seconds, without a key or tap.
  advance(2.5);
  EXPECT_FALSE(shows("就知道你会对我好"));
}

}  // namespace
}  // namespace vorla::test
