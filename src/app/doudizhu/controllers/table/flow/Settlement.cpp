/*
 * Carries a finished hand from the server's record to the screen and on to the next hand. All
 * results are stored in the player models first; then each player's win or loss leads to its own
 * display, with the large animation for the player's own seat. The end of the round turns up the
 * opponents' remaining cards. A timer resets the seats and, if they are all idle, asks for the
 * next hand.
 */
#include "app/doudizhu/controllers/table/flow/Settlement.h"

#include <algorithm>

#include <fmt/core.h>

#include "app/doudizhu/configs/AppConfig.h"
#include "app/doudizhu/controllers/popups/BillingDetailsController.h"
#include "app/doudizhu/controllers/table/TableLabels.h"
#include "app/doudizhu/controllers/table/hand/MyHand.h"
#include "app/doudizhu/models/PlayerDetailModel.h"
#include "app/share/effects/RoundPicture.h"
#include "engine/audio/Audio.h"
#include "engine/layout/Layout.h"
#include "engine/layout/Timeline.h"
#include "engine/render/text/Label.h"

namespace vorla::ddz {
namespace {

constexpr Seconds RESULT_TIME = 4.1;
constexpr Seconds PAUSE_BEFORE_NEXT_HAND = 1;

constexpr Vec2 RESULT_ABOVE_PLAY{0, 276};
constexpr FrameRange RESULT_ENTRANCE{0, 130};
constexpr FrameRange RESULT_LOOP{131, 370};
constexpr Vec2 PANEL_OFFSET{10, 0};

/// A draw of nothing takes its sign from who won.
std::string signedAmount(const PlayerModel& player) {
  // A win of 50 gives +50 and a loss gives -50, where the minus comes from the number itself. Zero
  // gives +0 for a winner and -0 for a loser.
  const bool gained = player.wincoin > 0 || (player.wincoin == 0 && player.iswinner);
  const char* sign = gained ? "+" : player.wincoin == 0 ? "-" : "";
  return fmt::format("{}{}", sign, player.wincoin);
}

BillingRow rowOf(const TableSeat& seat) {
  const PlayerModel& player = seat.player;
  return {player.shownName(), seat.portrait(), player.wincoin, player.iswinner, player.landlord};
}

}  // namespace

Settlement::Settlement(Table& table, MyHand& hand, TableLabels& labels)
    : _table(table), _hand(hand), _labels(labels) {
  table.onSeatedReply(Events::Network::GameOver,
                      [this](const SettlementRecord& record) { handleTableGameOver(record); });
  table.onSeatSettled([this](TableSeat& seat) { onPlayerIsWinner(seat); });
  table.onTableEvent(TableModel::ROUNDENDEVENT, [this] { onTableRoundEnd(); });
}

void Settlement::handleTableGameOver(const SettlementRecord& record) {
  G_Audio->stopMusic();
  // All three first: one seat's event may open the panel, which shows them all.
  for (TableSeat& seat : _table.seats) {
    PlayerModel& player = seat.player;
    // The record is indexed by the server's seat number, not by the place on screen.
    const SeatResult& result = record[player.myseat];
    player.iswinner = result.isWinner;
    // The stakes choose which change and which balance count at this table, so the same code
    // serves different currencies.
    player.wincoin = result.*_table.stakes.change;
    player.*_table.stakes.holding = result.*_table.stakes.balance;
    // Opponents' cards are stored here for onTableRoundEnd, which shows them.
    if (seat.opponent) player.cards = toHandCards(result.cards);
  }
  for (TableSeat& seat : _table.seats) {
    seat.player.iswinner ? seat.player.win() : seat.player.lose();
  }
  // From here on the next deal is animated again, even if this hand was rejoined midway.
  _table.model.isContinueGaming = false;
  _table.model.balance();
  // The seats are reset after 4.1 s and the next hand is asked for 1 s later, about 5.1 s after
  // the result came.
  _table.layout->after(RESULT_TIME, [this] { resetSeats(); });
}

void Settlement::onPlayerIsWinner(TableSeat& seat) {
  seat.removeMark();
  if (seat.opponent) {
    seat.opponent->removeCards();
    // The new balance is already in the model, because handleTableGameOver stores it before any
    // seat is settled.
    seat.opponent->showAmount(seat.player.*_table.stakes.holding);
  } else {
    _hand.clear();
    showMyResult(seat.player);
  }
}

void Settlement::showMyResult(const PlayerModel& me) {
  _table.playEffect(me.iswinner ? "MusicEx_Win" : "MusicEx_Lose");
  (*G_PlayerDetailModel).*_table.stakes.holding = me.*_table.stakes.holding;
  _labels.refreshUIMini();

  // An animation left from an earlier hand goes first, so that one result is shown at a time.
  removeWinLose();
  _winLoseSprite = _table.layout->addChild(
      loadLayout(me.iswinner ? "csb_ddz_win_ani.csb" : "csb_ddz_lose_ani.csb"),
      AppConfig::PokerAnimationZOrder);
  _winLoseSprite->setPosition(_table.placeOf("bottomSendCardPlaceholder") + RESULT_ABOVE_PLAY);
  _winLoseSprite->find<Label>("Text_1")->setText(signedAmount(me).append(_table.stakes.unit));
  // The rays are filled in for the winner's layout alone.
  if (me.iswinner)
    RoundPicture::Fill(*_winLoseSprite->find("rays"), "kit/rays.png", RoundPicture::Rays());

  Timeline* timeline = timelineOf(*_winLoseSprite);
  // The entrance, frames 0 to 130, plays once; its end starts the loop of frames 131 to 370. The
  // listener is set before the entrance starts.
  timeline->onEnd([sprite = _winLoseSprite] { timelineOf(*sprite)->play(RESULT_LOOP, true); });
  timeline->play(RESULT_ENTRANCE);
}

void Settlement::wantOpenBillingDetails() {
  // A second request while the panel is open changes nothing, so several callers cannot stack
  // panels.
  if (_billingDetails) return;
  const BillingRows rows{.left = rowOf(_table.at(VisiblePos::Left)),
                         .my = rowOf(_table.me()),
                         .right = rowOf(_table.at(VisiblePos::Right))};
  auto panel = create<BillingDetailsController>(rows, _table.inMode(RoomMode::RoomModeRedEnvelope));
  panel->setPosition(_table.placeOf("readySelectorPlaceholder") + PANEL_OFFSET);
  _billingDetails = _table.layout->addChild(std::move(panel), AppConfig::PopupStartZOrder);
}

void Settlement::onTableRoundEnd() {
  for (const VisiblePos position : OPPONENT_POSITIONS) {
    TableSeat& seat = _table.at(position);
    // Played cards are left out, so what appears is what the opponent still held at the end.
    seat.opponent->showOpenHand(unplayedCards(seat.player.cards));
  }
}

void Settlement::resetSeats() {
  for (TableSeat& seat : _table.seats) {
    seat.player.reset();
  }
  const auto isIdle = [](const TableSeat& seat) {
    return seat.player.getState() == PlayerState::idle;
  };
  // A seat that is no longer idle after the reset has already moved on, and then no new hand is
  // requested from here.
  if (std::ranges::all_of(_table.seats, isIdle)) {
    _table.layout->after(PAUSE_BEFORE_NEXT_HAND, [this] { _table.model.requestready(); });
  }
}

}  // namespace vorla::ddz
