/*
 * Turns key bets, a held finger and the continue button into wager messages, and the server's
 * replies into chips on the table. Key and held-finger bets pass checkGoldEnough before anything
 * is sent. A key bet sets lock until a reply comes, while a held finger is paced by a timer
 * instead. The player's bet and the stake on an area are updated from the reply, not on sending.
 */
#include "app/niuniu/controllers/table/NiuNiuBetting.h"

#include <string>

#include <fmt/format.h>

#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/lobby/network/VorlaNetworkMgr.h"
#include "app/niuniu/configs/AudioHelper.h"
#include "app/niuniu/configs/NNCommand.h"
#include "app/niuniu/controllers/boxes/NiuniuBoxKeys.h"
#include "app/niuniu/views/NiuNiuTableTips.h"

namespace vorla::nn {
namespace {

constexpr int TOUCH_BET_TAG = 17'020;
constexpr Seconds TOUCH_BET_EVERY = 1;
constexpr int CONTINUE_BUTTON = 6;

}  // namespace

std::int64_t NiuNiuBetting::NextBet() const {
  const std::int64_t chosen = _.chipButtons.betAmount();
  return chosen > 0 ? chosen : _.model.getCanBetNum();
}

void NiuNiuBetting::ShowRepeatable(bool repeatable) {
  if (_.phone) _.table.find("p_amount/sp_amount6")->setOpacity(repeatable ? 255 : 150);
}

void NiuNiuBetting::RefuseEmptyBet() {
  if (_.model.me.myCoin <= 0) return;
  const auto& banker = _.model.queue.banker;
  if (!banker || !banker->IsSomebody()) {
    ShowTips("没有庄家的时候不可下注");
  } else {
    ShowTips("下注总数不可超过庄家或者自己总注的五分之一");
  }
}

void NiuNiuBetting::chipIn(std::int64_t amount, bool allIn) {
  const int area = _.focus.GetBetPosition();
  if (!allowChipin || area < 1) return;
  const std::int64_t most = _.model.getCanBetNum();
  // A bet above the limit is cut to it, unless it equals the player's whole gold: with 1000 gold
  // and a limit of 200, 500 becomes 200 but 1000 stays.
  if (most < amount && amount != _.model.me.myCoin) amount = most;
  // A check that fails stops the bet, whatever the gold.
  if (!checkGoldEnough(amount)) return;
  if (amount <= 0) {
    RefuseEmptyBet();
    return;
  }
  if (lock) return;
  // All-in sends nothing yet: the box carries the area and the amount, and lock stays clear while
  // it is open.
  if (allIn) {
    showPopTip(TYPE_CHIP_ALLIN, "确定全下?", area, amount)->SetBoxTag(std::string(BET_QUESTION));
    return;
  }
  SendWager(area, amount);
  lock = true;
}

void NiuNiuBetting::SendWager(int area, std::int64_t amount) {
  if (amount <= 0) return;
  G_VorlaNetworkMgr->SendMsg(NNCommand::NiuNiu_Wager,
                             Json::object({{"position", area}, {"num", amount}}));
}

bool NiuNiuBetting::checkGoldEnough(std::int64_t amount) {
  const NiuNiuDesk& desk = _.model.desk;
  const std::int64_t myCoin = _.model.me.myCoin;
  // The minimum gold counts only while the player has no bets on the table; after that only the
  // amount itself must be covered.
  if (!desk.HasOwnBets() && myCoin < desk.limitGold) {
    showPopTip(TYPE_GOTOSHOP, fmt::format("您的金币不足{}\r\n是否立即获取", desk.limitGold), 0,
               myCoin);
    return false;
  }
  if (myCoin < amount) {
    showPopTip(TYPE_GOTOSHOP, "您的金币不足", 0, myCoin);
    return false;
  }
  return true;
}

void NiuNiuBetting::chipInByTouch(int area) {
  if (heldArea != 0) return;
  // Nonzero while a finger is down, so a second touch is ignored; the bets themselves go to the
  // focused area, read afresh at each step.
  heldArea = area;
  TouchBetStep();
}

void NiuNiuBetting::TouchBetStep() {
  if (heldArea == 0) return;
  const int area = _.focus.GetBetPosition();
  if (_.model.round.state() != NiuNiuTableState::Wager || area < 1) return ReleaseTouch();
  const std::int64_t amount = NextBet();
  // One box for a held finger, and the finger lets go.
  if (!checkGoldEnough(amount)) return ReleaseTouch();
  if (_.model.getCanBetNum() == 0 && _.model.me.myCoin > 0) {
    RefuseEmptyBet();
    return ReleaseTouch();
  }
  SendWager(area, amount);
  // Each step starts the next, so the conditions above are checked again a second later, and a
  // failure ends the chain.
  _.host.after(
      TOUCH_BET_EVERY, [this] { TouchBetStep(); }, TOUCH_BET_TAG);
}

void NiuNiuBetting::ReleaseTouch() {
  _.host.stopAction(TOUCH_BET_TAG);
  heldArea = 0;
}

void NiuNiuBetting::continueWager() {
  // Bets are repeated only while the player has none on the table.
  if (_.model.round.state() != NiuNiuTableState::Wager || _.model.desk.HasOwnBets()) return;
  const auto bets = _.model.desk.TakeContinueBets(_.model.me.myCoin);
  for (const RepeatedBet& bet : bets) {
    SendWager(bet.area, bet.amount);
  }
  if (!bets.empty()) ShowRepeatable(true);
}

void NiuNiuBetting::setAmountInfo() {
  if (_.phone) _.chipButtons.setAmountInfo(_.model.me.myCoin);
}

void NiuNiuBetting::setAmount(int button) {
  if (button >= 1 && button <= 5) {
    _.chipButtons.setAmount(button);
  } else if (button == CONTINUE_BUTTON) {
    NiuNiuDesk& desk = _.model.desk;
    if (!desk.continueBet && desk.MayRepeat()) {
      // Turning it on also repeats the bets at once if the Wager state holds; turning it off
      // leaves bets already sent alone.
      desk.continueBet = true;
      setContinueBet();
      continueWager();
    } else if (desk.continueBet) {
      desk.continueBet = false;
      setContinueBet();
    }
  }
}

void NiuNiuBetting::setContinueBet() {
  if (_.phone) _.chipButtons.setContinueBet(_.model.desk.continueBet);
}

void NiuNiuBetting::handleNiuNiu_Wager(const WagerReply& reply) {
  // Freed before the returns below, so a refused bet too lets the next one through.
  lock = false;
  if (!reply.texts.error.empty()) return ShowTips(reply.texts.error);
  if (!reply.texts.msg.empty()) ShowTips(reply.texts.msg);
  if (reply.bet) {
    _.model.me.setMyBet(*reply.bet);
    if (reply.num > 0 && reply.position) {
      // Areas count from 1 and desktopBet from 0: with 300 on area 2, a bet of 50 reads
      // desktopBet[1] and gives a new total of 350.
      const int area = *reply.position;
      _.deskBets.createDesktopBet({.area = area,
                                   .newTotal = _.model.desk.desktopBet[area - 1] + reply.num,
                                   .from = MY_SPOT,
                                   .sound = std::string(AudioHelper::MY_BET)});
    }
    ShowRepeatable(true);
  }
  if (reply.investment && reply.position) {
    const int area = *reply.position;
    _.model.desk.TakeInvestment(area, *reply.investment);
    _.deskBets.HideNoBet(area);
    _.deskBets.SetPutted(area, *reply.investment, true);
  }
  _.focus.updateCanBet();
  if (_.phone && _.tips.ChipTipShown()) {
    _.tips.ShowChipTip(false);
    _.tips.showChipTip = false;
  }
}

}  // namespace vorla::nn
