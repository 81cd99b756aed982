/*
 * Walks through the lobby: games, rooms, the menu and its boxes, the player's panel and the
 * offline variant. The first tests run on both devices, those about the focus ring run on the
 * television, and the last ones repeat the offline games list at several window sizes. Each enters
 * the lobby first and then compares focus, visible nodes and open boxes after every step. Server
 * replies are changed before entering, while pushes come afterwards and need time to pass before
 * the panel is read.
 */
#include <algorithm>
#include <span>

#include "app/lobby/common/view/VorlaMyListView.h"
#include "app/lobby/contest/podium/VorlaMsgBoxPodium.h"
#include "app/lobby/lobby/activity/VorlaChampionActivity.h"
#include "app/lobby/lobby/profile/VorlaMsgBoxUserInfo.h"
#include "app/lobby/lobby/settings/VorlaMsgBoxSetting.h"
#include "app/lobby/lobby/shop/VorlaMsgBoxShop.h"
#include "engine/layout/LayoutCache.h"
#include "engine/render/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/storage/Storage.h"
#include "support/Hall.h"

namespace vorla::test {
namespace {

using enum KeyName;
using enum VorlaCommand;

using Lobby = DeviceTest;
VORLA_ON_BOTH_DEVICES(Lobby);

TEST_P(Lobby, TheDoudizhuCardOpensTheRoomsAndBackLeadsOutStepByStep) {
  enterLobby();
  advance(4);
  picture("lobby");
  chooseCell("List_games", 0);
  EXPECT_TRUE(shows("金币赛"));
  EXPECT_FALSE(showing("List_games"));
  // Opening the rooms also leaves a count in storage, which is 1 after the first click.
  EXPECT_EQ(G_Storage->getInteger("vl_hall_room_click_to_game_newbee"), 1);
  picture("lobby_rooms");

  // The first step back returns from the rooms to the games and takes the back button away. Only
  // the next Back asks about logging out.
  settings.IsTv() ? press(Back) : tap("Button_back_menu");
  EXPECT_EQ(focused(), "List_games");
  EXPECT_FALSE(showing("Button_back_menu"));
  press(Back);
  EXPECT_TRUE(onTop(BOX_TYPE::MB_LOGOUT));
}

TEST_P(Lobby, EachRoomOpensTheSignUpOfItsKind) {
  enterLobby();
  chooseCell("List_games", 0);
  const BoxType boxes[] = {BOX_TYPE::MB_SIGN_IN, BOX_TYPE::MB_DDZ_SIGN_UP,
                           BOX_TYPE::MB_DDZ_RED_ENVELOPE_SIGN_UP};
  // The rooms are tried in list order, each with the box of its kind. The index moves on inside
  // the call, so a failure message counts rooms from one.
  for (int room = 0; const auto& box : boxes) {
    chooseCell("List_rooms", room++, 1);
    EXPECT_TRUE(onTop(box)) << room;
    press(Back);
    EXPECT_EQ(focused(), "List_rooms");
  }
}

TEST_P(Lobby, ReadsTheLayoutsOfTheBoxesThatItOffersWhileItRests) {
  // True only if every layout in the list has been read. The boxes themselves are not opened in
  // this test, so the reading must come from the lobby.
  const auto read = [](std::span<const std::string_view> layouts) {
    return std::ranges::all_of(layouts, [](auto name) { return G_Layouts->isRead(name); });
  };
  enterLobby();
  EXPECT_TRUE(read(VorlaMsgBoxShop::LAYOUTS));
  EXPECT_TRUE(read(VorlaMsgBoxPodium::LAYOUTS));
  EXPECT_TRUE(read(VorlaChampionActivity::LAYOUTS));

  // The shop's layout was read online and must count as unread below, so quitting has to start the
  // record of read layouts afresh.
  quit();
  enterLobbyOffline();
  EXPECT_TRUE(read(VorlaMsgBoxUserInfo::LAYOUTS));
  EXPECT_TRUE(read(VorlaMsgBoxSetting::LAYOUTS));
  // The shop is not offered offline, so its layouts must not be read there.
  EXPECT_FALSE(G_Layouts->isRead(VorlaMsgBoxShop::LAYOUTS[0]));
}

TEST_P(Lobby, EveryMenuButtonOpensItsBoxAndBackReturnsTheFocus) {
  const std::pair<const char*, BoxType> menu[] = {
      {"Button_info", BOX_TYPE::MB_USERINFO},          {"Button_shop", BOX_TYPE::MB_SHOP},
      {"Button_podium", BOX_TYPE::MB_PODIUM},          {"Button_rank", BOX_TYPE::MB_RANK},
      {"Button_activity", BOX_TYPE::MB_ACTIVITY_TYPE}, {"Button_mail", BOX_TYPE::MB_MAIL},
      {"Button_service", BOX_TYPE::MB_HELP},           {"Button_setting", BOX_TYPE::MB_SET}};
  enterLobby();
  // Lights the reward mark, so that its absence after the loop shows that visiting the boxes put
  // it out.
  server.push(NOTIFY_THE_REWARD);
  // The reports counted at the end must come from the menu buttons alone, not from entering the
  // lobby.
  server.forgetRequests();
  for (const auto& [button, box] : menu) {
    // On the television choosing moves the focus to the button, and closing the box must give it
    // back. A touch leaves the focus on the games list.
    choose(button, 1);
    EXPECT_TRUE(onTop(box)) << button;
    // The lobby's ring does not show through the box, and it is back when the box closes.
    const int underTheBox = focusRingsShowing();
    press(Back);
    EXPECT_EQ(boxCount(), 0U) << button;
    EXPECT_EQ(focused(), settings.IsTv() ? button : "List_games");
    if (settings.IsTv()) {
      EXPECT_EQ(underTheBox, 1) << button;
      EXPECT_EQ(focusRingsShowing(), 1) << button;
    }
  }
  EXPECT_FALSE(showing("Sprite_new_mail_notice"));
  EXPECT_FALSE(showing("Sprite_new_reward"));
  // The leaderboard reports nothing, and neither does a touch.
  EXPECT_EQ(server.received(TAKE_TOKEN_ACTION).size(), settings.IsTv() ? 7U : 0U);
}

using LobbyOnTv = HallTest;

TEST_F(LobbyOnTv, TheFocusRingJoinsTheListAndTheMenu) {
  enterLobby();
  // Each step starts where the one before ended, so the order matters. Down from the list reaches
  // the shop button, which Up reached before, and Left from the info button goes round to the
  // settings, from where Right returns.
  const std::pair<KeyName, std::string> walk[] = {{Left, "List_games"},   {Up, "Button_shop"},
                                                  {Left, "Button_info"},  {Left, "Button_setting"},
                                                  {Right, "Button_info"}, {Down, "List_games"},
                                                  {Down, "Button_shop"},  {Right, "Button_podium"}};
  for (const auto& [key, control] : walk) {
    press(key);
    EXPECT_EQ(focused(), control);
    EXPECT_EQ(focusRingsShowing(), 1) << control;
  }
  picture("lobby_menu");

  // A new games list replaces what the focus may rest on. There must still be exactly one ring,
  // neither lost nor doubled.
  server.push(ROOM_GAME_LIST, Json::object({{"gameList", server.fixture(LOGIN)["gameList"]}}));
  advance();
  EXPECT_EQ(focusRingsShowing(), 1);
}

TEST_F(LobbyOnTv, ThePanelFollowsThePlayer) {
  enterLobby();
  EXPECT_EQ(textOf("AtlasLabel_gold"), "26.8万");
  EXPECT_TRUE(showing("Sprite_new_mail_notice"));
  EXPECT_FALSE(showing("Sprite_new_reward"));

  // Gold is shown in units of ten thousand, so 11300 reads 1.13万. Only the changed members are
  // sent.
  server.push(PLAYER_CHANGE, *Json::parse(R"({"old": {}, "new": {"gold": 11300, "level": 13}})"));
  server.push(CHANGE_HEADPIC, Json::object({{"picture", 7}}));
  server.push(NOTIFY_THE_REWARD);
  advance();
  EXPECT_EQ(textOf("AtlasLabel_gold"), "1.13万");
  EXPECT_EQ(textOf("AtlasLabel_level"), "13");
  EXPECT_EQ(showing("Sprite_head").as<Sprite>()->picture(), "headpic/vl_headpic7.png");
  EXPECT_TRUE(showing("Sprite_new_reward"));
}

TEST_F(LobbyOnTv, AQuietLobbyRestsMostOfTheTime) {
  // A scrolling notice would ask for a new picture in frame after frame, so the marquee is kept
  // empty.
  server.answer(MARQUEE, Json::array());
  enterLobby();
  constexpr int FRAMES = 8 * FRAMES_PER_SECOND;
  int drawn = 0;
  for (int frame = 0; frame < FRAMES; ++frame) {
    advance(FRAME_TIME);
    // Asked after every single frame, so the sum counts frames that needed drawing. Over eight
    // seconds it must stay below the number of frames in 0.8 seconds.
    if (G_Director->takeDrawRequest()) ++drawn;
  }
  EXPECT_LT(drawn, FRAMES / 10);
}

TEST_F(LobbyOnTv, OfflineItOpensOnTheRoomsAndTheFocusNeverHides) {
  enterLobbyOffline();
  // Offline the rooms are open from the start, with no back button, yet Back still leads to the
  // games further down.
  EXPECT_EQ(showing("List_rooms").as<ListView>()->itemCount(), 3);
  EXPECT_FALSE(showing("Button_back_menu"));
  EXPECT_FALSE(showing("Button_shop"));
  EXPECT_TRUE(showing("Button_setting"));
  picture("lobby_offline");

  // The focus passes over what is not offered, and shows on what it rests on.
  const std::pair<KeyName, std::string> walk[] = {{Down, "Button_setting"},
                                                  {Left, "Button_info"},
                                                  {Left, "Button_setting"},
                                                  {Right, "Button_info"},
                                                  {Up, "List_rooms"}};
  for (const auto& [key, control] : walk) {
    press(key);
    EXPECT_EQ(focused(), control);
    EXPECT_EQ(focusRingsShowing(), 1) << control;
    EXPECT_FALSE(showing("Button_shop") || showing("Button_mail")) << control;
  }
  press(Back);
  EXPECT_EQ(focused(), "List_games");
  press(Up);
  EXPECT_EQ(focused(), "Button_setting");
  press(Down);
  picture("lobby_offline_games");

  chooseCell("List_games", 2);
  EXPECT_TRUE(shows("游戏暂未开放"));
}

/// Offline the lobby shows five games, more than some windows hold.
class LobbyShapes : public testing::TestWithParam<std::pair<const char*, bool>>, public Hall {
protected:
  // Hall's constructor has already run when this body does, so the variable reaches only what
  // reads it later, such as the steps of the test.
  LobbyShapes() { setenv("VORLA_GALLERY_SIZE", GetParam().first, 1); }
  // The environment belongs to the whole process; a size left behind would also shape the tests
  // that follow.
  ~LobbyShapes() override { unsetenv("VORLA_GALLERY_SIZE"); }
};

TEST_P(LobbyShapes, TheGamesFitOrShowThatTheyScroll) {
  const auto [shape, fits] = GetParam();
  enterLobbyOffline();
  press(Back);
  ASSERT_EQ(focused(), "List_games");
  const Rect visible = G_Director->visibleRect();
  // Counts the cards that reach more than 24 units past the left or right edge of the visible
  // area. It measures anew at each call, because the list scrolls between the calls.
  const auto cut = [&] {
    const auto& cards = showing("List_games").as<ListView>()->items();
    return std::ranges::count_if(cards, [&](const auto& card) {
      return card->worldBox().right() > visible.right() + 24 ||
             card->worldBox().left() < visible.left() - 24;
    });
  };
  // A list that fits has no cut card and no marker after it. One that does not fit must have both,
  // and no marker before it while it stands at its start.
  EXPECT_EQ(cut() == 0, fits) << shape;
  EXPECT_EQ(static_cast<bool>(showing("Sprite_more_after_games")), !fits) << shape;
  EXPECT_FALSE(showing("Sprite_more_before_games"));
  picture(std::string("lobby_offline_games_") + shape);

  // Four steps lead from the first of the five games to the last, so nothing can follow any more.
  for (int card = 0; card < 4; ++card) {
    press(Right);
  }
  EXPECT_FALSE(showing("Sprite_more_after_games"));
  EXPECT_EQ(static_cast<bool>(showing("Sprite_more_before_games")), cut() > 0) << shape;
  // The marker is looked at only where it shows; it has to lie within 100 units of the left edge
  // of the window.
  if (showing("Sprite_more_before_games")) {
    EXPECT_LT(showing("Sprite_more_before_games")->worldBox().left(), visible.left() + 100);
  }
  EXPECT_FALSE(showing("Sprite_more_after_rooms") || showing("Sprite_more_before_rooms"));
}

// The second value says whether five cards fit: of these windows only the widest holds them.
INSTANTIATE_TEST_SUITE_P(Windows, LobbyShapes,
                         testing::Values(std::pair{"1920x1080", false},
                                         std::pair{"2520x1080", true},
                                         std::pair{"1440x1080", false}));

}  // namespace
}  // namespace vorla::test
