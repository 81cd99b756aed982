/*
 * Plays the net-casting game from the lobby on a television and on a phone, with the server's
 * replies set in advance. open() sets the list of nets before it chooses the lobby cell; cast()
 * then sends a request whose reply leads to the results box, to a refusal or to nothing. While a
 * cast runs, further casts are ignored, so the tests also check that refusals, stray replies and
 * lost connections free the nets again.
 */
#include "app/lobby/mainmgr/VorlaMainMgr.h"
#include "app/lobby/mainmgr/VorlaSwallowLayer.h"
#include "app/lobby/network/VorlaNetworkMgr.h"
#include "app/minigames/MiniGameBoxes.h"
#include "app/minigames/fisherman/VorlaMsgBoxVorlaFisherman.h"
#include "engine/audio/Audio.h"
#include "engine/render/text/Label.h"
#include "engine/storage/Storage.h"
#include "engine/widget/Widget.h"
#include "support/Hall.h"

namespace vorla::test {
namespace {

using namespace BOX_TYPE;
using enum VorlaCommand;
using enum KeyName;

constexpr int FISHERMAN_CELL = 4;

// With isplay false the casts of the net are used up and its button is disabled, whatever limit
// says.
Json Net(int id, std::int64_t gold, bool isplay = true, int limit = 5) {
  return Json::object({{"id", id},
                       {"number", fmt::format("{}条鱼", id * 3)},
                       {"gold", gold},
                       {"isplay", isplay},
                       {"limit", limit}});
}

Json Nets(std::vector<Json> nets) {
  return Json::object({{"hook_configs", Json::array(nets)}});
}

// The numbers in fish_configs are the tickets paid per fish. Two of the first kind and one of the
// third make 2 * 1 + 1 * 3 = 5, the reward given; the catches of the last two kinds lie beyond the
// eight that the results show.
Json Catch(int net, bool isplay = true) {
  return Json::object({{"hook_id", net},
                       {"isplay", isplay},
                       {"limit", 5},
                       {"fish_configs", Json::array({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})},
                       {"caught", Json::array({2, 0, 1, 0, 0, 0, 0, 0, 4, 4})},
                       {"reward_ticket", 5}});
}

class Fisherman : public DeviceTest {
protected:
  void open(const Json& nets = Nets({Net(1, 1000), Net(2, 10000), Net(3, 100000)})) {
    server.answer(VORLA_FISHERMAN_NETS, nets);
    enterLobby();
    chooseCell("List_games", FISHERMAN_CELL);
    ASSERT_TRUE(onTop(MB_VORLA_FISHERMAN));
  }

  /// Casts the net as the player of the device would.
  void cast(int net) {
    // On a television the loop presses on until the wanted button has the focus, so net must be
    // one that the keys reach. A disabled net has to be reachable too, as one test casts it.
    if (settings.IsTv()) {
      while (focused() != fmt::format("Button_{}", net))
        press(Right, 0.1);
      press(Ok);
    } else {
      tap(fmt::format("Button_{}", net));
    }
  }

  // Reads what reached the server, so a cast that the box ignored does not appear.
  std::vector<int> casts() const {
    std::vector<int> nets;
    for (const Json& data : server.received(VORLA_FISHERMAN_HOOK)) {
      nets.push_back(data["hook_id"].smallIntegerOr(0));
    }
    return nets;
  }

  static bool casting() {
    return MsgBoxMgr()
        .isMessageBox(MB_VORLA_FISHERMAN)
        .as<VorlaMsgBoxVorlaFisherman>()
        ->IsCasting();
  }
};
VORLA_ON_BOTH_DEVICES(Fisherman);

TEST_P(Fisherman, ACastRevealsItsCatchAndTheQuitBoxLeadsBackToTheLobby) {
  open();
  EXPECT_EQ(server.received(VORLA_FISHERMAN_NETS).size(), 1U);
  EXPECT_EQ(textOf("Text_2"), "1万");
  EXPECT_EQ(static_cast<bool>(showing("Sprite_menu_tip")), settings.IsTv());
  // The keys' hint reads on the sand, and a phone, which has no such keys, shows none.
  if (settings.IsTv()) {
    EXPECT_GE(contrastOf("Text_keys"), 4.5);
  } else {
    EXPECT_FALSE(showing("Text_keys"));
  }
  picture("fisherman");

  server.answer(VORLA_FISHERMAN_HOOK, Catch(2));
  cast(2);
  EXPECT_EQ(casts(), std::vector<int>{2});
  advance(1);
  picture("fisherman_cast");
  EXPECT_FALSE(onTop(MB_FISHERMAN_RESULTS));
  // The first cast has its reply but not yet its results, so this one must send nothing.
  cast(1);
  EXPECT_EQ(casts(), std::vector<int>{2}) << "one cast at a time";
  ASSERT_TRUE(waitUntil([] { return onTop(MB_FISHERMAN_RESULTS); }, 1.5));
  EXPECT_EQ(textOf("Text_fish1_ticket"), "1奖券*");
  EXPECT_EQ(textOf("Text_fish1_nums"), "2");
  EXPECT_EQ(textOf("Text_fish8_ticket"), "8奖券*") << "only eight kinds";
  EXPECT_EQ(textOf("Text_total_ticket"), "5");
  EXPECT_TRUE(G_Audio->isMusicPaused());
  advance(0.3);
  picture("fisherman_results");

  choose("Button_ok");
  EXPECT_FALSE(G_Audio->isMusicPaused());
  EXPECT_TRUE(onTop(MB_VORLA_FISHERMAN));
  settings.IsTv() ? press(Back) : tap("Button_close");
  ASSERT_TRUE(onTop(MB_FISHERMAN_LOGOUT));
  EXPECT_EQ(focused(), settings.IsTv() ? "Button_play" : focused());
  if (settings.IsTv()) {
    press({Right, Ok});
  } else {
    tap("Button_close");
  }
  EXPECT_EQ(boxCount(), 0U);
  EXPECT_EQ(G_Audio->music(), "vl_bgMusic.mp3");
}

/// A spinner at every cast would spoil the game; the lobby shows one while it waits.
TEST_P(Fisherman, ACastBlocksInputWithoutTheSpinnerThatTheLobbyShows) {
  const auto spins = [] { return !G_VorlaMainMgr->GetSwallowLayer()->children().empty(); };
  server.answer(VORLA_FISHERMAN_NETS, Nets({Net(1, 1000), Net(2, 10000)}));
  enterLobby();
  server.stall(GET_MAIL);
  G_VorlaNetworkMgr->SendMsg(GET_MAIL);
  EXPECT_TRUE(isBlocked());
  EXPECT_TRUE(spins());
  // The mail reply stays stalled, so the block is lifted by hand; otherwise the cell below could
  // not be chosen.
  G_VorlaMainMgr->GetSwallowLayer()->DisableSwallow();

  chooseCell("List_games", FISHERMAN_CELL);
  ASSERT_TRUE(onTop(MB_VORLA_FISHERMAN));
  server.stall(VORLA_FISHERMAN_HOOK);
  cast(2);
  EXPECT_TRUE(isBlocked());
  EXPECT_FALSE(spins());
}

TEST_P(Fisherman, TheElectricNetRevealsLaterAndALastCastDisablesItsNet) {
  open(Nets({Net(1, 1000), Net(2, 10000, false, 5), Net(3, 100000)}));
  EXPECT_FALSE(showing("Button_2").as<Widget>()->isEnabled());
  EXPECT_EQ(textOf("Text_fishNum").empty(), false);
  cast(2);
  EXPECT_TRUE(casts().empty()) << "a net whose casts are used up";

  // With isplay false in the reply this was the last cast, and the button is disabled before the
  // results appear.
  server.answer(VORLA_FISHERMAN_HOOK, Catch(3, false));
  cast(3);
  EXPECT_FALSE(showing("Button_3").as<Widget>()->isEnabled());
  // The results must come between 1.6 and 1.9 s from here, a narrow window that notices a change
  // of the delay.
  advance(1.6);
  EXPECT_FALSE(onTop(MB_FISHERMAN_RESULTS));
  ASSERT_TRUE(waitUntil([] { return onTop(MB_FISHERMAN_RESULTS); }, 0.3));
}

TEST_P(Fisherman, ARefusalFreesTheNetsForTheNextCast) {
  open();
  // Here -24 opens the gold box and -43 shows a line of text; after both the game must have left
  // its casting state.
  server.refuse(VORLA_FISHERMAN_HOOK, -24);
  cast(1);
  EXPECT_TRUE(onTop(MB_GOLD_NOT_ENOUGH));
  settings.IsTv() ? press(Back) : tap("Button_back");
  EXPECT_FALSE(casting());

  server.refuse(VORLA_FISHERMAN_HOOK, -43);
  cast(1);
  EXPECT_TRUE(shows("钱不够撒网"));
  advance(3);
  EXPECT_FALSE(casting());

  server.answer(VORLA_FISHERMAN_HOOK, Catch(7));
  cast(1);
  EXPECT_FALSE(casting()) << "a reply for no net of ours plays nothing";
  server.stall(VORLA_FISHERMAN_HOOK);
  cast(1);
  server.drop();
  advance();
  EXPECT_FALSE(casting()) << "a lost connection";
  // Four requests arrived, which is possible only because the three casts before the last had
  // freed the nets.
  EXPECT_EQ(casts(), (std::vector<int>{1, 1, 1, 1}));
}

TEST_P(Fisherman, EachNetCastsTheNetThatItShows) {
  // The list comes in the order 3, 1, 2, so a button bound by position instead of id would show
  // and send the wrong net.
  open(Nets({Net(3, 100000), Net(1, 1000), Net(2, 10000)}));
  EXPECT_EQ(textOf("Text_1"), "1000");
  EXPECT_EQ(textOf("Text_3"), "10万");
  server.answer(VORLA_FISHERMAN_HOOK, Catch(1));
  cast(1);
  EXPECT_EQ(casts(), std::vector<int>{1});
}

TEST_P(Fisherman, QuittingDuringACastDropsItsResults) {
  open();
  server.answer(VORLA_FISHERMAN_HOOK, Catch(1));
  cast(1);
  settings.IsTv() ? press(Back) : tap("Button_close");
  settings.IsTv() ? press({Right, Ok}) : tap("Button_close");
  // Three seconds outlast the delay of the results in the tests above, so a cast that was still
  // running would have opened its box by now.
  advance(3);
  EXPECT_EQ(boxCount(), 0U);
}

TEST_P(Fisherman, TheFirstMenuHidesTheMenuHintForGood) {
  open();
  settings.IsTv() ? press(Menu) : tap("Button_menu");
  ASSERT_TRUE(onTop(MB_FISHERMAN_MENU));
  picture("fisherman_menu");
  settings.IsTv() ? press(Back) : tap("Button_close");
  // A phone does not show the hint to begin with; there the stored value is the check that counts.
  EXPECT_FALSE(showing("Sprite_menu_tip"));
  EXPECT_EQ(G_Storage->getInteger("fisherman_menu_newbee"), 1);
}

}  // namespace
}  // namespace vorla::test
