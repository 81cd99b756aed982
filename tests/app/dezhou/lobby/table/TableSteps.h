#pragma once

#include <string_view>

#include "app/dezhou/common/CommonDZ.h"
#include "app/dezhou/lobby/BoxesDZ.h"
#include "app/dezhou/lobby/table/PlayLayerLobbyDZ.h"
#include "engine/core/events/EventKey.h"
#include "peers/dezhou/DezhouPeers.h"
#include "support/Hall.h"

/// Reaching a Hold'em table and playing the stand-in server's scripts on it.
namespace vorla::test::dz_table {

/// From the lobby into the Hold'em hall, past the offer of the tutorial.
inline void EnterHall(Hall& hall) {
  hall.enterLobby();
  hall.chooseCell("List_games", 1);
  ASSERT_TRUE(hall.waitUntil([] { return static_cast<bool>(showing("Button_quick_start")); }));
  hall.advance(1);
  if (Hall::onTop(dz::BoxesDZ::NewbieGuideTipDZ)) hall.press(KeyName::Back);
}

/// From the lobby through the Hold'em hall to its list of rooms, with the requests forgotten.
inline void EnterRooms(Hall& hall) {
  ASSERT_NO_FATAL_FAILURE(EnterHall(hall));
  hall.gamePeers<DezhouPeers>().dezhou.forgetRequests();
  hall.choose("Button_choose_room", 1);
  ASSERT_TRUE(showing("List_rooms"));
}

/// From the lobby through the Hold'em hall's quick start to a table.
inline void EnterTable(Hall& hall) {
  ASSERT_NO_FATAL_FAILURE(EnterHall(hall));
  hall.choose("Button_quick_start");
  ASSERT_TRUE(hall.waitUntil([] { return static_cast<bool>(showing("Button_menu")); }));
  hall.advance(1);
}

/// Sends queued pushes, a moment after each.
inline void Step(Hall& hall, std::size_t pushes = 1000, Seconds then = 0.3) {
  for (std::size_t i = 0; i < pushes && hall.gamePeers<DezhouPeers>().dezhou.step(); ++i)
    hall.advance(then);
}

inline void Play(Hall& hall, std::string_view script, std::size_t pushes = 1000,
                 Seconds then = 0.3) {
  hall.gamePeers<DezhouPeers>().dezhou.script(script);
  Step(hall, pushes, then);
}

inline dz::PlayLayerLobbyDZ& Table() {
  auto tables = allShowing<dz::PlayLayerLobbyDZ>();
  expect(!tables.empty(), "no table shows");
  return *tables.front();
}

/// Seated, dealt in and the hand running.
inline void Deal(Hall& hall) {
  EnterTable(hall);
  Play(hall, "script: a deal");
  hall.advance(2);
}

inline Json Num(dz::Chips num) {
  return Json::object({{"num", num}});
}

inline Json Seat(int sit, int player, const char* name, int bet, int wager) {
  return Json::object({{"sit_id", sit},
                       {"player_id", player},
                       {"nickname", name},
                       {"picture", "3"},
                       {"bet", bet},
                       {"curr_wager", wager}});
}

/// A hand on the flop, with the player at seat 2 to act.
inline Json RunningHand() {
  return Json::object(
      {{"table", Json::object({{"id", 1008},
                               {"name", "8"},
                               {"small_blind", 50},
                               {"big_blind", 100},
                               {"cost", 2000},
                               {"cost_max", 10000},
                               {"operation_cd", 15},
                               {"state", "playing"},
                               {"main_pot", 300},
                               {"side_pots", Json::array()},
                               {"pot", 500},
                               {"sits", Json::array({Seat(1, 10001, "小明", 9800, 100),
                                                     Seat(2, 20002, "阿强", 8400, 100)})}})},
       {"my_card", Json::array({"41", "4d"})},
       {"cards", Json::array({"1d", "39", "28"})},
       {"turn_id", 2},
       {"free_cd", 7},
       {"card_type_str", "一对"},
       {"is_callback_hall", false}});
}

/// The app goes to the background, the game connection drops there, and the app comes back: it
/// connects again and asks for the table as it now stands.
inline void DropInTheBackground(Hall& hall) {
  G_Events->dispatch(APP_ENTER_BACKGROUND_EVENT);
  hall.advance();
  hall.gamePeers<DezhouPeers>().dezhou.drop();
  hall.advance(0.2);
  G_Events->dispatch(APP_ENTER_FOREGROUND_EVENT);
  ASSERT_TRUE(hall.waitUntil([&hall] {
    return !hall.gamePeers<DezhouPeers>()
                .dezhou.received(dz::VorlaCommand::DZ_ENTER_FOREGROUND)
                .empty();
  }));
  hall.advance(1);
}

}  // namespace vorla::test::dz_table
