/*
 * Drives what the table does on entering and leaving each round state. setState changes the
 * model's state, and the model calls back into the leave and enter steps registered by the
 * constructor. Wager opens its bets through a delayed step and closes them when time is up or the
 * state is left; PushCard, Account and WaitNextround then deal, settle and clear. Steps that start
 * later carry a tag or sit in a pacer, so that a change of state can stop them.
 */
#include "app/niuniu/controllers/table/NiuNiuRoundFlow.h"

#include <fmt/format.h>

#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/niuniu/configs/AudioHelper.h"
#include "app/niuniu/controllers/boxes/NiuniuBoxKeys.h"
#include "engine/action/Actions.h"
#include "engine/render/nodes/Sprite.h"
#include "engine/render/text/DigitLabel.h"

namespace vorla::nn {

using namespace act;
namespace {

constexpr int BETS_OPEN_TAG = 17'010;
constexpr Seconds BETS_OPEN_DELAY = 2;

}  // namespace

NiuNiuRoundFlow::NiuNiuRoundFlow(Parts parts) : _(parts), _model(parts.model), _views(parts.views) {
  // The callbacks capture this, so the flow must stay at the same address for as long as the host
  // keeps them.
  _.host.keep(_model.round.onLeave([this](NiuNiuTableState left) {
    switch (left) {
      case NiuNiuTableState::Wager: exitWager(); break;
      case NiuNiuTableState::Account: exitAccount(); break;
      default: break;
    }
  }));
  _.host.keep(_model.round.onEnter([this](NiuNiuTableState entered) { EnterState(entered); }));
}

void NiuNiuRoundFlow::setState(NiuNiuTableState next) {
  _views.betting->lock = false;
  // Desk totals still waiting for their frame belong to the state that they came in.
  _.deskPacer.flush();
  _model.round.setState(next);
}

// States not listed, such as MidRound, have no entry steps.
void NiuNiuRoundFlow::EnterState(NiuNiuTableState entered) {
  switch (entered) {
    case NiuNiuTableState::WaitNextround: initWaitNextround(); break;
    case NiuNiuTableState::Wager: initWager(); break;
    case NiuNiuTableState::PushCard: initPushCard(); break;
    case NiuNiuTableState::Account: initAccount(); break;
    default: break;
  }
}

void NiuNiuRoundFlow::initWaitNextround() {
  removeAllCards();
  removeAllBet();
  _views.deskBets->hidePuttedInfo();
  _views.focus->setMenuIndex(1);
}

void NiuNiuRoundFlow::initWager() {
  _views.topSeats->removeAllTop_Account_Ani();
  // Bets stay shut until betsOpen, so nothing is accepted during the opening delay.
  _views.betting->allowChipin = false;
  _model.BeginBetting();
  _views.settlement->ForgetAccount();
  _views.settlement->CloseBoard();
  _views.chips->SetDepth(5);
  // An entry betting time means that the player joined while bets were already running. The start
  // sound and tip are then left out, and the delay below is 0 instead of 2 seconds.
  if (!_model.round.entryBettingTime()) {
    AudioHelper::playEffect(AudioHelper::START_BET);
    _views.tips->showTip("开始下注", 2, TIP_START_BET);
  }
  _views.bankerPanel->setBankerRound();
  _views.deskBets->updateDesktopBet();
  if (_.phone) _views.betting->setAmountInfo();
  _.host.after(
      _model.round.entryBettingTime() ? 0 : BETS_OPEN_DELAY, [this] { betsOpen(); }, BETS_OPEN_TAG);
}

void NiuNiuRoundFlow::betsOpen() {
  _views.betting->allowChipin = true;
  _.host.HideFocus();
  if (!_.phone) {
    _.table.find<Sprite>("sp_op_tip")->setPicture("niuniu/images/sp_optip0.png");
  } else if (!_model.queue.bankerIsMe && _views.tips->showChipTip) {
    _views.tips->ShowChipTip(true);
  }
  NiuNiuDesk& desk = _model.desk;
  if (desk.continueBet && !_model.queue.bankerIsMe) {
    desk.CarryOverOwnBets();
    _views.betting->continueWager();
  } else {
    // myInvestment still holds last round's stakes here: a single stake of 100 gives a sum of 100
    // and makes it repeatable, while a round without stakes gives 0.
    _views.betting->ShowRepeatable(Sum(desk.myInvestment) > 0);
  }
  _views.focus->setBetPosition(_views.focus->LastArea());
  if (_model.queue.bankerIsMe) {
    // Comes after setBetPosition, so for the banker the menu has the last word.
    _views.focus->setMenuIndex(1);
  } else {
    _views.focus->updateCanBet();
  }
  NiuNiuRound& round = _model.round;
  // A player who joined with 7 seconds left gets a clock of 7; otherwise the full send_card_cd is
  // used.
  _views.clock->startBettingClock(
      round.UseEntryBettingTime().value_or(round.timing().send_card_cd));
  _views.settlement->CloseBoard();
  // Must follow the repeat and carry-over steps above, which read last round's stakes.
  desk.OpenBets();
  // The label was written while last round's bets still counted.
  _views.focus->updateCanBet();
}

void NiuNiuRoundFlow::exitWager() {
  // A step that is still waiting would open the bets of a round that has moved on.
  _.host.stopAction(BETS_OPEN_TAG);
  CloseBetQuestions();
  _views.clock->HideClock();
  if (!_.phone) {
    _.table.find<Sprite>("sp_op_tip")->setPicture("niuniu/images/sp_op_tip1.png");
  }
  _views.tips->ShowChipTip(false);
  _views.chips->DropHiddenChips();
  _views.deskBets->ShowNoBets();
}

void NiuNiuRoundFlow::initPushCard() {
  // Left in place, it would make the next Wager open without its start signal and delay.
  _model.round.ForgetEntryBettingTime();
  _views.clock->HideClock();
  _views.focus->setMenuIndex(1);
  _views.chips->DropHiddenChips();
}

void NiuNiuRoundFlow::initAccount() {
  _views.hands->openAllCards();
  _model.desk.cannotClearBet = false;
  // Raised for the payout; initWager sets it back to 5.
  _views.chips->SetDepth(500);
  _views.clock->HideClock();
  _views.settlement->doAccount_step1();
  // Counted on entry, so that exitAccount can ask whether the idle limit has been reached.
  _model.CountSettledRound();
}

void NiuNiuRoundFlow::exitAccount() {
  removeAllBet();
  removeAllCards();
  _views.deskBets->hidePuttedInfo();
  // Only a round without bets of one's own counts towards being sent back to the hall.
  if (_model.round.TakeIdleLimit()) {
    showPopTip(TYPE_BACKTOHALL, "由于您长时间未下注\r\n请返回大厅休息一下!");
  }
  if (_.phone) _views.topSeats->setTopThreeFlag();
}

// Shuts the bets without changing the state, which stays Wager until a message moves it. The first
// two steps run in any state; the sound, tip and focus change are skipped if the round has already
// moved on.
void NiuNiuRoundFlow::OnBettingTimeUp() {
  _views.betting->allowChipin = false;
  CloseBetQuestions();
  if (_model.round.state() != NiuNiuTableState::Wager) return;
  AudioHelper::playEffect(AudioHelper::STOP_BET);
  _views.tips->showTip("停止下注", 2, TIP_STOP_BET);
  _views.clock->HideClock();
  _views.focus->setBetPosition(-1);
  _views.tips->ShowChipTip(false);
}

void NiuNiuRoundFlow::removeAllBet() {
  // Totals still waiting would otherwise throw chips onto the cleared desk. They are dropped here,
  // where setState plays them.
  _.deskPacer.cancel();
  _views.deskBets->removeAllBet();
}

void NiuNiuRoundFlow::setPushCards(const Hands& pushed) {
  _views.clock->HideClock();
  // Drops a deal still in the queue, so it cannot restart the one that begins here.
  _.dealPacer.cancel();
  _views.hands->setPushCards(pushed);
}

void NiuNiuRoundFlow::removeAllCards() {
  _.dealPacer.cancel();
  _views.hands->removeAllCards();
}

void NiuNiuRoundFlow::CloseBetQuestions() {
  // Finds one box at a time, so the loop ends only because a closed box is no longer found.
  while (const auto question = MsgBoxMgr().FindTaggedBox(NNBox::TIP, BET_QUESTION)) {
    question->Close();
  }
}

}  // namespace vorla::nn
