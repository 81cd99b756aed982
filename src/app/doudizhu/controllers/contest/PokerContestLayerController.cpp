/*
 * Runs a contest table, where the game is started through _link instead of a start button.
 * Listeners are set up in OnCreate(), and binding begins shortly after the enter transition.
 * _expectsGame then decides whether the prepare state shows the loading cover, until a contest
 * notice clears it. A settled hand opens the billing details and, in red envelope rooms, an offer
 * to play again that leads back to prepare.
 */
#include "app/doudizhu/controllers/contest/PokerContestLayerController.h"

#include "app/doudizhu/controllers/popups/MsgBoxAgainStartDDZ.h"
#include "app/doudizhu/helpers/WaysOut.h"
#include "app/doudizhu/models/PlayerDetailModel.h"
#include "app/doudizhu/scenes/VorlaMsgBoxLoadingDDZ.h"
#include "app/doudizhu/views/LoadingView.h"
#include "app/doudizhu/views/MarqueeDDZ.h"
#include "app/lobby/common/Formats.h"
#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/VorlaEvent.h"
#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/lobby/userdata/VorlaAllData.h"
#include "app/lobby/userdata/player/VorlaUserData.h"

namespace vorla::ddz {
namespace {

constexpr Seconds BINDING_DELAY = 0.1;
constexpr Seconds CLOCK_PERIOD = 1;

/// Every settlement stops it.
void resumeMusic() {
  // Starts the music only when none is set, so music that is still playing doesn't begin again.
  if (G_Audio->music().empty()) AudioHelper::playMusic("tableMusic");
}

}  // namespace

PokerContestLayerController::PokerContestLayerController(TableProperties properties)
    : PokerLayerController(std::move(properties), SCORE_STAKES) {}

void PokerContestLayerController::OnCreate() {
  listenToContest();
  table().onSeatSettled([this](TableSeat& seat) {
    // Seats settle one by one; reacting to the player's own seat alone opens the settlement once.
    if (seat.isMe()) showSettlement();
  });
  table().onTableEvent(TableModel::DISPATCHING_EVENT, resumeMusic);
  AddCustomEvent(*this, VorlaEvent::TICKET_CHANGE, [this] { refreshData(); });
  AddCustomEvent(*this, VorlaEvent::GOLD_CHANGE, [this] {
    labels().setText("labelChips", std::to_string(G_VorlaAllData->GetUserData().GetGold()));
  });
}

void PokerContestLayerController::onEnterTransitionFinish() {
  after(BINDING_DELAY, [this] { startBinding(); });
  AudioHelper::playMusic("tableMusic");
  refreshData();
  // Sets the time at once, so the label doesn't depend on the first tick of the timer.
  updateCurrentTime();
  every(CLOCK_PERIOD, [this] { updateCurrentTime(); });
  // The hall's ticker and horn, where there is a hall.
  if (!hasWayOut()) table().layout->find("marqueePlaceholder")->add<MarqueeDDZ>();
}

void PokerContestLayerController::updateUI(TableState state) {
  PokerLayerController::updateUI(state);
  // Without the flag, the prepare state before binding or after the contest's end would cover the
  // table for a game that isn't coming.
  if (state == TableState::prepare && _expectsGame) menu().showLoadingCover();
}

void PokerContestLayerController::listenToContest() {
  using namespace Events::Network;
  // Being out and the contest's end are handled alike.
  for (const auto& event : {ContestOut, ContestEnd}) {
    table().onReply(event, [this](const ContestNotice& notice) { handleContestEnd(notice); });
  }
  table().onReply(GiveUpContestResult,
                  [this](const ContestGiveUp& result) { handleGiveUpContestResult(result); });
}

void PokerContestLayerController::startBinding() {
  // Set before binding, so that a prepare state reached during it already finds the flag.
  _expectsGame = true;
  menu().showLoadingCover();
  _link.bind();
}

void PokerContestLayerController::refreshData() {
  // A game without the hall has no tickets.
  const VorlaUserData& user = G_VorlaAllData->GetUserData();
  labels().setText("labelTicket", user.HasUserInfo() ? std::to_string(user.GetTicket()) : "0");
}

void PokerContestLayerController::updateCurrentTime() {
  labels().setText("currentTimeText", TimeText(G_Clock->now()));
}

void PokerContestLayerController::showSettlement() {
  settlement().wantOpenBillingDetails();
  if (table().inMode(RoomMode::RoomModeRedEnvelope)) offerToPlayAgain();
}

void PokerContestLayerController::offerToPlayAgain() {
  // The box can outlive the table, so the callback holds a handle and checks it instead of
  // capturing this.
  const auto startAgain = [self = Handle(*this)] {
    if (self) self->againStartGame();
  };
  const TableRoomInfo& room = table().room;
  // Accepting doesn't restart the table directly: it opens the loading box and hands it the
  // callback.
  AgainStartOffer offer{.roomId = room.roomTempId,
                        .onAccepted = [startAgain] { OpenBox(MB_LOADING_DDZ, startAgain); }};
  // The deadline is the current time plus kick_time, so 30 at a clock of 1000 gives 1030. A room
  // without kick_time leaves the offer's deadline at its default.
  if (room.kick_time) offer.deadline = G_Clock->now() + *room.kick_time;
  OpenBox(MB_AGAIN_START_DDZ, offer);
}

// Clears the table and the last hand before going back to prepare, so nothing of the old hand
// shows under the new one. The link is called last, when the table is ready for the next game.
void PokerContestLayerController::againStartGame() {
  ClearTabel();
  clearLastHand();
  updateUI(TableState::prepare);
  _link.handleFDResult();
}

void PokerContestLayerController::handleContestEnd(const ContestNotice& notice) {
  // Cleared first, so a later change to prepare doesn't bring the loading cover back over the
  // alert.
  _expectsGame = false;
  LoadingView::hide();
  TableNotices::showAlert(notice.error);
}

void PokerContestLayerController::handleGiveUpContestResult(const ContestGiveUp& result) {
  // Failed requests and the player's own giving up are ignored; only another player's ends the
  // hand here.
  if (!result.ok || result.isMyself) return;
  endHandInPlace();
  TableNotices::showAlert(result.error);
  // A result without a score keeps the present one. The labels are refreshed afterwards, so they
  // show the new value.
  G_PlayerDetailModel->score = result.score.value_or(G_PlayerDetailModel->score);
  labels().refreshUIMini();
}

}  // namespace vorla::ddz
