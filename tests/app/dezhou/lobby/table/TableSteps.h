#pragma once

#include <string_view>

#include "app/dezhou/lobby/BoxesDZ.h"
#include "app/dezhou/lobby/table/PlayLayerLobbyDZ.h"
#include "support/Hall.h"

/// Reaching a Hold'em table and playing the stand-in server's scripts on it.
namespace vorla::test::dz_table {

/// From the lobby through the Hold'em hall's quick start to a table.
inline void EnterTable(Hall& hall) {
  hall.enterLobby();
  hall.chooseCell("List_games", 1);
  ASSERT_TRUE(hall.waitUntil([] { return static_cast<bool>(showing("Button_quick_start")); }));
  hall.advance(1);
  if (Hall::onTop(dz::BoxesDZ::NewbieGuideTipDZ)) hall.press(KeyName::Back);
  hall.choose("Button_quick_start");
  ASSERT_TRUE(hall.waitUntil([] { return static_cast<bool>(showing("Button_menu")); }));
  hall.advance(1);
}

/// Sends queued pushes, a moment after each.
inline void Step(Hall& hall, std::size_t pushes = 1000, Seconds then = 0.3) {
  for (std::size_t i = 0; i < pushes && hall.dezhou.step(); ++i)
    hall.advance(then);
}

inline void Play(Hall& hall, std::string_view script, std::size_t pushes = 1000,
                 Seconds then = 0.3) {
  hall.dezhou.script(script);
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

}  // namespace vorla::test::dz_table
