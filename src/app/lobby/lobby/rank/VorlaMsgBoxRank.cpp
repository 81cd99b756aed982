/*
 * Places the leaderboard in its frame and sends the ranking request a little after opening; the
 * reply reaches the board as an event. Handled keys go to the board directly, and others are
 * dropped.
 */
#include "app/lobby/lobby/rank/VorlaMsgBoxRank.h"

#include "app/lobby/lobby/rank/VorlaRankRichMan.h"

namespace vorla {

void VorlaMsgBoxRank::OnCreate() {
  const auto layout = AddLayout("csb_vl_rank.csb");
  BindCloseButton(*layout, "Button_back");
  _board = layout->find("Node_board")->add<VorlaRankRichMan>();
}

void VorlaMsgBoxRank::OnShow() {
  after(REQUEST_DELAY, VorlaRankRichMan::RequestRanking);
}

void VorlaMsgBoxRank::OnKeyClick(KeyName key) {
  switch (key) {
    case KeyName::Back: return Close();
    case KeyName::Up: return _board->MoveSelection(-1);
    case KeyName::Down: return _board->MoveSelection(1);
    case KeyName::Ok: return _board->ClaimReward();
    default: return;
  }
}

}  // namespace vorla
