/*
 * Turns the states of the round into what the table shows and allows. setState passes the next
 * state to the round, whose leaving listener runs the exit function of the old state before the
 * entering listener runs the init function of the new one. Betting opens in two steps: initWager
 * prepares the desk and schedules betsOpen under a tag, and exitWager cancels that tag.
 * OnBettingTimeUp stands apart from this: it stops the betting but leaves the state as it is.
 */
#include <fmt/format.h>

#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/niuniu/configs/AudioHelper.h"
#include "app/niuniu/controllers/boxes/NiuniuBoxKeys.h"
#include "app/niuniu/controllers/table/NiuNiuController.h"
#include "engine/action/Actions.h"
#include "engine/render/nodes/Sprite.h"
#include "engine/render/text/DigitLabel.h"

namespace vorla::nn {

using namespace act;
namespace {

constexpr int BETS_OPEN_TAG = 17'010;
constexpr Seconds BETS_OPEN_DELAY = 2;

}  // namespace

void NiuNiuController::setState(NiuNiuTableState next) {
  lock = false;
  // Desk totals still waiting for their frame belong to the state that they came in.
  deskPacer.flush();
  round.setState(next);
}

void NiuNiuController::ListenToTheRound() {
  // States set before these two listeners are connected would run neither an exit nor an init
  // function.
  keep(round.onLeave([this](NiuNiuTableState left) {
    switch (left) {
      case NiuNiuTableState::Wager: exitWager(); break;
      case NiuNiuTableState::Account: exitAccount(); break;
      default: break;
    }
  }));
  keep(round.onEnter([this](NiuNiuTableState entered) { EnterState(entered); }));
}

void NiuNiuController::EnterState(NiuNiuTableState entered) {
  switch (entered) {
    case NiuNiuTableState::WaitNextround: initWaitNextround(); break;
    case NiuNiuTableState::Wager: initWager(); break;
    case NiuNiuTableState::PushCard: initPushCard(); break;
    case NiuNiuTableState::Account: initAccount(); break;
    default: break;
  }
}

void NiuNiuController::initWaitNextround() {
  removeAllCards();
  removeAllBet();
  hidePuttedInfo();
  setMenuIndex(1);
}

void NiuNiuController::initWager() {
  removeAllTop_Account_Ani();
  // Stays false until betsOpen, so the wait before bets open is closed to chips.
  allowChipin = false;
  // The caps follow this figure and not the gold left after each bet: 50,000 here allows 10,000 in
  // all for the round.
  desk.goldAtStart = myCoin;
  account_mybet.reset();
  account_bankerbet.reset();
  sitdown_player_data.reset();
  if (accountController) CloseBoxOfType(NNBox::ACCOUNT);
  // Takes back the depth of 500 that initAccount gives the chips for the settlement.
  chips->SetDepth(5);
  // A betting time from the entry means that the player joined while bets were open, so the start
  // sound, the tip and the delay are left out.
  if (!round.entryBettingTime()) {
    playEffect(AudioHelper::START_BET);
    showTip("开始下注", 2, TIP_START_BET);
  }
  setBankerRound();
  updateDesktopBet();
  if (IsPhone()) setAmountInfo();
  after(
      round.entryBettingTime() ? 0 : BETS_OPEN_DELAY, [this] { betsOpen(); }, BETS_OPEN_TAG);
}

void NiuNiuController::betsOpen() {
  allowChipin = true;
  HideFocus();
  if (!IsPhone()) {
    _layout->find<Sprite>("sp_op_tip")->setPicture("niuniu/images/sp_optip0.png");
  } else if (!queue.bankerIsMe && showChipTip) {
    ShowChipTip(true);
  }
  if (desk.continueBet && !queue.bankerIsMe) {
    desk.CarryOverOwnBets();
    continueWager();
  } else if (IsPhone()) {
    // Own bets are still last round's here, because OpenBets runs further down: 255 when there is
    // something to repeat, 150 when not.
    _layout->find("p_amount/sp_amount6")->setOpacity(Sum(desk.myInvestment) > 0 ? 255 : 150);
  }
  setBetPosition(betRemPosition > 0 ? betRemPosition : 1);
  if (queue.bankerIsMe) {
    setMenuIndex(1);
  } else {
    updateCanBet();
  }
  // The entry's time is used up here, so the next round counts from the configured time again. An
  // entry that gave 10 counts 8; a configured 15 counts 11.
  clock->startBettingClock(round.UseEntryBettingTime().value_or(round.timing().send_card_cd));
  if (accountController) CloseBoxOfType(NNBox::ACCOUNT);
  desk.OpenBets();
  // The label was written while last round's bets still counted.
  updateCanBet();
}

void NiuNiuController::exitWager() {
  // A step that is still waiting would open the bets of a round that has moved on.
  stopAction(BETS_OPEN_TAG);
  CloseBetQuestions();
  clock->HideClock();
  if (!IsPhone()) {
    _layout->find<Sprite>("sp_op_tip")->setPicture("niuniu/images/sp_op_tip1.png");
  }
  ShowChipTip(false);
  chips->DropHiddenChips();
  // Only areas without a bet of the player's own change; area names count from 1, the array from
  // 0.
  for (int area = 1; area <= AREA_COUNT; ++area) {
    if (desk.myInvestment[area - 1] != 0) continue;
    _layout->find(fmt::format("sp_noBet{}", area))->setVisible(true);
    _layout->find(fmt::format("alb_putted{}", area))->setVisible(false);
  }
}

void NiuNiuController::initPushCard() {
  // An entry time that betsOpen never used would otherwise shorten the next round's clock and
  // silence its start.
  round.ForgetEntryBettingTime();
  clock->HideClock();
  setMenuIndex(1);
  chips->DropHiddenChips();
}

void NiuNiuController::initAccount() {
  openAllCards();
  desk.cannotClearBet = false;
  chips->SetDepth(500);
  clock->HideClock();
  doAccount_step1();
  const bool idle = !desk.HasOwnBets() && !queue.bankerIsMe && !queue.isInCandidateList;
  // With a limit of 3 the count goes from 1 to 2 to 3 over two idle rounds, and exitAccount then
  // finds the limit reached.
  round.CountSettledRound(idle);
}

void NiuNiuController::exitAccount() {
  removeAllBet();
  removeAllCards();
  hidePuttedInfo();
  // Only a round without bets of one's own counts towards being sent back to the hall.
  if (round.TakeIdleLimit()) {
    showPopTip(TYPE_BACKTOHALL, "由于您长时间未下注\r\n请返回大厅休息一下!");
  }
  setTopThreeFlag();
}

void NiuNiuController::OnBettingTimeUp() {
  allowChipin = false;
  CloseBetQuestions();
  // Betting closes in whatever state the clock runs out, but the stop sound and tip belong to the
  // Wager state.
  if (round.state() != NiuNiuTableState::Wager) return;
  playEffect(AudioHelper::STOP_BET);
  showTip("停止下注", 2, TIP_STOP_BET);
  clock->HideClock();
  setBetPosition(-1);
  ShowChipTip(false);
}

}  // namespace vorla::nn
