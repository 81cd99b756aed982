/*
 * Shows one of two notices, chosen by _isExtra when the box is created, and calls ReturnToTable
 * once RETURN_DELAY has passed after showing.
 */
#include "app/lobby/contest/progress/VorlaMsgBoxDDZReturnLobby.h"

#include "app/lobby/contest/progress/ReturnToTable.h"

namespace vorla {
namespace {

constexpr Seconds RETURN_DELAY = 1;

}  // namespace

void VorlaMsgBoxDDZReturnLobby::OnCreate() {
  AddLayout(_isExtra ? "csb_vl_extra_time_game_new.csb" : "csb_vl_ddz_return_lobby.csb");
}

void VorlaMsgBoxDDZReturnLobby::OnShow() {
  after(RETURN_DELAY, ReturnToTable);
}

}  // namespace vorla
