/*
 * Plays a settlement in three steps: losing chips are collected, winning areas are paid, and the
 * winnings are handed out before the account board opens. TakeAccount stores the figures that
 * these steps read, so it comes before doAccount_step1. Between steps WhenChipsRest polls the chip
 * desk, and the later steps check that the round is still in its Account state, since it may have
 * moved on during the wait. A step that moves no chips passes straight to the next.
 */
#include "app/niuniu/views/NiuNiuSettlementShow.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/niuniu/configs/AudioHelper.h"
#include "app/niuniu/controllers/boxes/NiuniuBoxKeys.h"
#include "app/niuniu/controllers/table/FramePacer.h"

namespace vorla::nn {
namespace {

constexpr Seconds POLL = 0.1;
constexpr int POLL_TAG = 17'030;
constexpr int PAYOUT_CHIPS = 50;
constexpr Seconds SEAT_RESULTS_DELAY = 0.8;
constexpr Seconds PAID_SOUND_DELAY = 0.75;

// `area` indexes the hands directly: index 0 is the banker's, so the areas start at 1. Without
// hands no area has won.
bool Won(const std::optional<Hands>& hands, int area) {
  return hands && (*hands)[static_cast<std::size_t>(area)].win;
}

}  // namespace

void NiuNiuSettlementShow::TakeAccount(const NiuNiuAccount& account) {
  // A negative bet becomes 0, while a missing one stays missing, so OpenAccountBoard leaves the
  // model's bet alone.
  account_mybet =
      account.bet ? std::optional(std::max<std::int64_t>(*account.bet, 0)) : std::nullopt;
  account_bankerbet = account.banker_bet;
  subTotal = account.subtotal;
  sitdown_player_data = account.sitdown_player_data;
  accountData = account;
}

// `accountData` and `subTotal` stay; the board is held back by the Showing check instead.
void NiuNiuSettlementShow::ForgetAccount() {
  account_mybet.reset();
  account_bankerbet.reset();
  sitdown_player_data.reset();
}

bool NiuNiuSettlementShow::Showing() const {
  return _.model.round.state() == NiuNiuTableState::Account;
}

void NiuNiuSettlementShow::WhenChipsRest(std::function<void()> next) {
  // One wait at a time: a settlement that comes while the last one's chips move takes its place.
  _.host.stopAction(POLL_TAG);
  // With nothing moving, `next` runs at once, inside this call.
  if (!_.chips.hasBetRunning()) return next();
  // Each poll passes a copy of `next` on, so the function stays valid even if stopping the tag
  // drops the callback that held it.
  _.host.after(
      POLL, [this, next = std::move(next)] { WhenChipsRest(next); }, POLL_TAG);
}

void NiuNiuSettlementShow::doAccount_step1() {
  const auto& hands = _.model.handful_cards;
  _.chips.ResetMovedCount();
  _.chips.DropHiddenChips();
  const bool taken =
      hands && _.chips.CollectLosing([&hands](int area) { return Won(hands, area); });
  if (!taken) return doAccount_step2();
  WhenChipsRest([this] { doAccount_step2(); });
}

void NiuNiuSettlementShow::doAccount_step2() {
  if (!Showing()) return;
  const auto& hands = _.model.handful_cards;
  if (!hands) return doAccount_step3();
  // Losing areas are forgotten before the payout, so that the later steps deal with winning areas
  // alone.
  for (int area = 1; area <= AREA_COUNT; ++area) {
    if (!Won(hands, area)) _.chips.ForgetArea(area);
  }
  // Compared after the batch to learn whether the payout moved any chips; if none did, there is
  // nothing to wait for.
  const int before = _.chips.MovedCount();
  _.chips.BeginBatch(std::string(AudioHelper::BET_GETTED), 1);
  for (int area = 1; area <= AREA_COUNT; ++area) {
    if (!Won(hands, area)) continue;
    // The new total is the area's bets plus its subtotal, a missing one counting as 0: 300 on the
    // desk and a subtotal of 600 make 900. At most PAYOUT_CHIPS chips show it.
    _.deskBets.createDesktopBet(
        {.area = area,
         .newTotal = _.model.desk.desktopBet[area - 1] + subTotal[area - 1].value_or(0),
         .from = BANKER_SPOT,
         .mostChips = PAYOUT_CHIPS,
         .keepTotal = true,
         .inBatch = true});
  }
  _.chips.EndBatch();
  if (_.chips.MovedCount() == before) return doAccount_step3();
  WhenChipsRest([this] { doAccount_step3(); });
}

std::vector<SeatStake> NiuNiuSettlementShow::SeatStakesOn(int area) const {
  std::vector<SeatStake> stakes;
  if (!_.phone || !sitdown_player_data) return stakes;
  for (int seat = 1; seat <= SEAT_COUNT; ++seat) {
    const auto& result = (*sitdown_player_data)[seat - 1];
    if (!result || !_.model.seats.SeatsOther(seat, _.model.queue.bankerId(), _.model.me)) continue;
    // `profit_position` counts areas from 0, so area 2 is read at index 1. Only a gain makes a
    // stake.
    const std::int64_t won = result->profit_position[static_cast<std::size_t>(area - 1)];
    if (won > 0) stakes.push_back({seat, won});
  }
  return stakes;
}

void NiuNiuSettlementShow::doAccount_step3() {
  if (!Showing()) return;
  if (_.phone && sitdown_player_data) {
    _.host.after(SEAT_RESULTS_DELAY, [this] {
      // Checked again because ForgetAccount may have cleared the results during the delay.
      if (sitdown_player_data) _.topSeats.ShowSeatResults(*sitdown_player_data);
    });
  }
  const auto& hands = _.model.handful_cards;
  const NiuNiuDesk& desk = _.model.desk;
  // The sound follows the shortest step that HandOut returns: with 0.2 and 0.5 it plays once, at
  // 0.2 + 0.75 = 0.95 seconds. If no area returns a step, it stays silent.
  std::optional<double> smallest;
  for (int area = 1; area <= AREA_COUNT && hands; ++area) {
    if (!Won(hands, area)) continue;
    const auto step = _.chips.HandOut(area, desk.desktopBet[area - 1], desk.myInvestment[area - 1],
                                      SeatStakesOn(area));
    if (step) smallest = std::min(smallest.value_or(*step), *step);
  }
  if (smallest) {
    _.host.after(*smallest + PAID_SOUND_DELAY,
                 [] { AudioHelper::playEffect(AudioHelper::BET_GETTED); });
  }
  WhenChipsRest([this] { showAccountController(); });
}

void NiuNiuSettlementShow::showAccountController() {
  // The pacer decides when the board opens, so OpenAccountBoard checks the round's state once
  // more.
  _.boardPacer.request([this] { OpenAccountBoard(); });
}

void NiuNiuSettlementShow::ShowSeatGolds() {
  const NiuNiuSeats& seats = _.model.seats;
  if (account_bankerbet) {
    const auto bankerId = _.model.queue.bankerId();
    for (int seat = 1; _.phone && bankerId && seat <= SEAT_COUNT; ++seat) {
      if (seats[seat].beSeated && seats[seat].player_id == *bankerId)
        _.topSeats.ShowGold(seat, *account_bankerbet);
    }
  }
  if (!_.phone || !sitdown_player_data) return;
  for (int seat = 1; seat <= SEAT_COUNT; ++seat) {
    const auto& result = (*sitdown_player_data)[seat - 1];
    // The player's own seat is passed over here; NiuNiuTopSeats updates it when `goldChanged`
    // fires.
    if (!result || !result->free_gold || !seats[seat].beSeated ||
        _.model.me.IsMe(seats[seat].player_id))
      continue;
    _.topSeats.ShowGold(seat, *result->free_gold);
  }
}

void NiuNiuSettlementShow::OpenAccountBoard() {
  if (!Showing() || !accountData) return;
  // The bets reach the model before the board opens, and only those that the settlement carried.
  if (account_mybet) _.model.me.setMyBet(*account_mybet);
  if (account_bankerbet) _.model.queue.setBankerBet(*account_bankerbet);
  ShowSeatGolds();
  // One board at a time: a new settlement's takes the place of the last.
  if (accountController) {
    // While this is set, BoardClosed returns false and keeps the handle. It covers a closing
    // reported during CloseBoxOfType, and must be cleared before the new board opens, or that
    // board's own closing would go unheard.
    replacingBoard = true;
    CloseBoxOfType(NNBox::ACCOUNT);
    replacingBoard = false;
  }
  accountController = OpenBox(NNBox::ACCOUNT, AccountBoard{.account = *accountData,
                                                           .bankerIsMe = _.model.queue.bankerIsMe,
                                                           .myId = _.model.me.myId});
}

void NiuNiuSettlementShow::CloseBoard() {
  if (accountController) CloseBoxOfType(NNBox::ACCOUNT);
}

bool NiuNiuSettlementShow::BoardClosed() {
  if (replacingBoard) return false;
  accountController = {};
  return true;
}

}  // namespace vorla::nn
