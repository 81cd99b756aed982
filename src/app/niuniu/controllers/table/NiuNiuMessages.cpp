/*
 * Applies the server's messages to the table. Handlers show the message's texts, store its data in
 * the model and then let the round flow or the views act on it. Data has to be stored before
 * flow->setState, because the entry steps of the new state run from that call and read it. Desk
 * totals and deals pass through pacers, so a burst is drawn once with the latest values.
 */
#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/lobby/network/VorlaNetworkMgr.h"
#include "app/lobby/userdata/VorlaAllData.h"
#include "app/lobby/userdata/player/VorlaUserData.h"
#include "app/niuniu/configs/AudioHelper.h"
#include "app/niuniu/configs/NNCommand.h"
#include "app/niuniu/controllers/boxes/NiuniuBoxKeys.h"
#include "app/niuniu/controllers/table/NiuNiuController.h"

namespace vorla::nn {
namespace {}  // namespace

// Clearing first also cancels desk totals that are still waiting, so an older total cannot fly
// onto the desk just laid.
void NiuNiuController::LayDesk(const AreaMap& positions) {
  flow->removeAllBet();
  views.deskBets->LayDesk(positions);
}

void NiuNiuController::ShowOwnBets(const std::optional<AreaMap>& investments, bool showNew) {
  if (!investments) return;
  for (int area = 1; area <= AREA_COUNT; ++area) {
    const std::int64_t amount = model.desk.myInvestment[area - 1];
    // With showNew, an amount of 500 passes true and an amount of 0 passes false. Without it no
    // value is passed, and only the amount is given.
    views.deskBets->SetPutted(area, amount, showNew ? std::optional(amount != 0) : std::nullopt);
  }
}

// Hands the cards straight to the view, without the pacer and without a change of state, for a
// player who arrives after the deal.
void NiuNiuController::ShowDeal(const Hands& dealt) {
  views.hands->showPushCards(dealt);
  views.focus->setMenuIndex(1);
}

void NiuNiuController::handleNiuNiu_Enter(const NiuNiuEnterInfo& info) {
  views.deskBets->hidePuttedInfo();
  views.tips->showTexts(info.texts);
  // A deal in the reply means the round is past its bets. MidRound has no entry steps, so the
  // table neither opens bets nor plays a deal.
  if (info.handful_cards) flow->setState(NiuNiuTableState::MidRound);
  model.enter(info);
  if (info.player_num) views.ownPanel->setOnLineCount(*info.player_num);
  views.ownPanel->updateMyInfo();
  if (info.handful_cards) ShowDeal(*info.handful_cards);
  if (info.positions) LayDesk(*info.positions);
  // A configuration without gears passes an empty list; no configuration at all leaves the chip
  // buttons untouched.
  if (info.configs)
    views.chipButtons->TakeGears(info.configs->wager_gear.value_or(std::vector<WagerGear>{}));
  if (info.handful_cards && info.yet_start_time) {
    const int left = model.round.LeftOfRound(*info.yet_start_time);
    // With 5 seconds left the clock counts down and the waiting tip shows; with 1 or less neither
    // does.
    if (left > 1) {
      views.clock->setCountdown(left);
      views.tips->showTip("正在等待下一局", 90, TIP_WAITING);
      views.tips->ShowChipTip(false);
    }
  }
  ShowOwnBets(info.investments, true);
  views.deskBets->updateDesktopBet();
  if (IsPhone()) {
    views.betting->setAmountInfo();
    views.betting->setContinueBet();
    seating->setTopPlayer();
  }
}

void NiuNiuController::handleNiuNiu_ReLogin() {
  G_VorlaNetworkMgr->SendMsg(NNCommand::NiuNiu_ReConnect);
}

// Restores the desk without setting a state through the flow. Own bets are drawn without the
// marker that entering passes.
void NiuNiuController::handleNiuNiu_ReConnectResult(const NiuNiuReConnectInfo& info) {
  ShowTips("连接已恢复");
  views.tips->showError(info.texts);
  model.reconnect(info);
  if (info.handful_cards) {
    ShowDeal(*info.handful_cards);
    views.tips->showTip("请耐心等待下一轮", 30, TIP_WAITING);
  }
  if (info.positions) LayDesk(*info.positions);
  ShowOwnBets(info.investments, false);
}

void NiuNiuController::handleNiuNiu_Exit(const ReplyTexts& texts) {
  // Any text in the reply keeps the table open and is shown; only a reply without texts closes it.
  if (!texts.error.empty() || !texts.msg.empty()) return views.tips->showTexts(texts);
  _close();
}

void NiuNiuController::handleNiuNiu_NewGame(const NewGamePush& push) {
  views.tips->showTexts(push.texts);
  model.apply(push);
  flow->removeAllCards();
  // Has to come before setState, which flushes waiting desk totals. Cancelled here, last round's
  // totals are not played into the new one.
  flow->removeAllBet();
  views.deskBets->hidePuttedInfo();
  flow->setState(NiuNiuTableState::Wager);
}

void NiuNiuController::handleNiuNiu_B_BetChanged(const BetChangedPush& push) {
  // While the round ignores round pushes, not even the error text is shown.
  if (model.round.ignoresRoundPushes()) return;
  views.tips->showError(push.texts);
  // A bet push can arrive before the table is in Wager. The state changes before the new totals
  // are queued, because setState flushes the queue and initWager would otherwise run after they
  // were drawn.
  if (model.round.state() != NiuNiuTableState::Wager) flow->setState(NiuNiuTableState::Wager);
  // The totals are the desk's whole: the latest of a burst carries the rises of those before it.
  deskPacer.request([this, push] { FlyDeskTotals(push); });
}

void NiuNiuController::FlyDeskTotals(const BetChangedPush& push) {
  if (push.deposits) {
    views.chips->BeginBatch(std::string(AudioHelper::OTHER_BET), 1000);
    for (int area = 1; area <= AREA_COUNT; ++area) {
      // Areas without a total in the push keep what they show.
      const auto total = (*push.deposits)[area - 1];
      if (!total) continue;
      views.deskBets->createDesktopBet({.area = area,
                                        .newTotal = *total,
                                        .from = CROWD_SPOT,
                                        .mostChips = push.maxbet,
                                        .inBatch = true});
    }
    views.chips->EndBatch();
  }
  // Totals have just changed, so the amount that may still be bet is worked out again; the banker
  // does not bet.
  if (!model.queue.bankerIsMe) views.focus->updateCanBet();
}

void NiuNiuController::handleNiuNiu_B_PushCards(const PushCardsPush& push) {
  if (model.round.ignoresRoundPushes()) return;
  views.tips->showError(push.texts);
  if (push.handful_cards) {
    // Stored before the request, because the queued step reads the deal from the model and so
    // plays the latest one.
    model.handful_cards = push.handful_cards;
    flow->setState(NiuNiuTableState::PushCard);
    // A deal that comes while another plays takes its place.
    dealPacer.request([this] {
      // Checked again because the step runs later: if the settlement has begun by then, the deal
      // is not played.
      if (model.round.state() == NiuNiuTableState::PushCard && model.handful_cards)
        flow->setPushCards(*model.handful_cards);
    });
    views.focus->setMenuIndex(1);
  }
  // Comes after setState, since entering PushCard hides the clock.
  views.clock->setCountdown(model.round.timing().count_card_cd);
}

void NiuNiuController::handleNiuNiu_DesktopInfo(const PushCardsPush& push) {
  if (push.handful_cards) views.hands->showPushCards(*push.handful_cards);
}

void NiuNiuController::handleNiuNiu_B_Account(const NiuNiuAccount& account) {
  if (model.round.ignoresRoundPushes()) return;
  views.tips->showError(account.texts);
  // The settlement starts inside setState, so the account and the queue are handed over before it.
  views.settlement->TakeAccount(account);
  model.queue.apply(account);
  flow->setState(NiuNiuTableState::Account);
  // Entering Account hides the clock, so the countdown starts only afterwards.
  views.clock->setCountdown(model.round.timing().account_new_cd);
}

void NiuNiuController::handAccountClosed() {
  if (!views.settlement->BoardClosed()) return;
  views.topSeats->removeAllTop_Account_Ani();
  // A board that closes when the round has already left Account must not pull it back to
  // WaitNextround.
  if (model.round.state() == NiuNiuTableState::Account)
    flow->setState(NiuNiuTableState::WaitNextround);
  views.tips->showTip("休息一下...", 90, TIP_WAITING, true);
}

void NiuNiuController::handleNiuNiu_History(const HistoryReply& reply) {
  views.tips->showError(reply.texts);
  if (reply.histories) OpenBox(NNBox::HISTORY, *reply.histories);
  // Released for a reply without histories too, so a failed request does not leave betting locked.
  views.betting->lock = false;
}

void NiuNiuController::handleNiuNiu_Online(const OnlinePush& push) {
  views.tips->showTexts(push.texts);
  if (push.player_num) views.ownPanel->setOnLineCount(*push.player_num);
}

void NiuNiuController::handleNiuNiu_countdown(const CountdownPush& push) {
  if (!push.texts.msg.empty()) ShowTips(push.texts.msg);
  if (push.send_card_cd) views.clock->setCountdown(*push.send_card_cd);
}

void NiuNiuController::handleNiuNiu_GoldChanged() {
  // During the settlement the balance is held back, so that it does not change before the payout
  // has been shown.
  if (model.round.state() == NiuNiuTableState::Account) return;
  model.me.setMyBet(G_VorlaAllData->GetUserData().GetGold());
}

void NiuNiuController::handleRefusal() {
  views.betting->lock = false;
  showPopTip(TYPE_GOTOSHOP, "您的金币不足", 0, model.me.myCoin);
}

}  // namespace vorla::nn
