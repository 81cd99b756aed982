#include <cmath>

#include <fmt/format.h>

#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/lobby/network/VorlaNetworkMgr.h"
#include "app/niuniu/configs/NNCommand.h"
#include "app/niuniu/controllers/boxes/NiuniuBoxKeys.h"
#include "app/niuniu/controllers/table/NiuNiuController.h"
#include "app/niuniu/models/Amounts.h"
#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "engine/render/nodes/Sprite.h"
#include "engine/render/text/DigitLabel.h"
#include "engine/render/text/Label.h"

namespace vorla::nn {

using namespace act;
namespace {

constexpr std::string_view CHIP = "niuniu/images/sp_gold.png";
constexpr int TOUCH_BET_TAG = 17'020;

/// Chips at rest lie beneath those that move, in the order in which they came to rest. A frame
/// then begins with the same desk of chips as the frame before, which is drawn once, however many
/// chips fly over it.
constexpr int RESTING_Z = 5;
constexpr int MOVING_Z = 6;

}  // namespace

std::int64_t NiuNiuController::GetCanBetNum() const {
  return desk.getCanBetNum(queue.bankerGold());
}

void NiuNiuController::updateCanBet() {
  if (betPosition < 1) return;
  const std::int64_t most = GetCanBetNum();
  _layout->find<Label>(fmt::format("tb_canBet{}", betPosition))
      ->setText(most == 0 ? std::string("已达上限") : fmt::format("押{}", most));
}

bool NiuNiuController::setBetPosition(int area) {
  if (area > 0) betRemPosition = area;
  if (area > 0 && round.state() != NiuNiuTableState::Wager) return false;
  if (area == betPosition) return false;
  for (int i = 1; i <= AREA_COUNT; ++i) {
    _layout->find(fmt::format("sp_bet_sel{}", i))->setVisible(false);
    _layout->find(fmt::format("sp_canBet{}", i))->setVisible(false);
  }
  betPosition = area;
  if (area >= 1 && area <= AREA_COUNT) {
    updateCanBet();
    _layout->find(fmt::format("sp_bet_sel{}", area))->setVisible(true);
    if (!IsPhone()) _layout->find(fmt::format("sp_canBet{}", area))->setVisible(true);
  }
  return true;
}

bool NiuNiuController::RefuseEmptyBet() {
  if (myCoin <= 0) return true;
  if (!queue.banker || !queue.banker->IsSomebody()) {
    ShowTips("没有庄家的时候不可下注");
  } else {
    ShowTips("下注总数不可超过庄家或者自己总注的五分之一");
  }
  return true;
}

void NiuNiuController::chipIn(std::int64_t amount, bool allIn) {
  if (!allowChipin || betPosition < 1) return;
  const std::int64_t most = GetCanBetNum();
  if (most < amount && amount != myCoin) amount = most;
  // A check that fails stops the bet, whatever the gold.
  if (!checkGoldEnough(amount)) return;
  if (amount <= 0) {
    RefuseEmptyBet();
    return;
  }
  if (lock) return;
  if (allIn) {
    showPopTip(TYPE_CHIP_ALLIN, "确定全下?", betPosition, amount)
        ->SetBoxTag(std::string(BET_QUESTION));
    return;
  }
  SendWager(betPosition, amount);
  lock = true;
}

void NiuNiuController::SendWager(int area, std::int64_t amount) {
  if (amount <= 0) return;
  G_VorlaNetworkMgr->SendMsg(NNCommand::NiuNiu_Wager,
                             Json::object({{"position", area}, {"num", amount}}));
}

bool NiuNiuController::checkGoldEnough(std::int64_t amount) {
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

void NiuNiuController::chipInByTouch(int area) {
  if (heldArea != 0) return;
  heldArea = area;
  TouchBetStep();
}

void NiuNiuController::TouchBetStep() {
  if (heldArea == 0) return;
  if (round.state() != NiuNiuTableState::Wager || betPosition < 1) return ReleaseTouch();
  const std::int64_t amount = GetBetAmount() > 0 ? GetBetAmount() : GetCanBetNum();
  // One box for a held finger, and the finger lets go.
  if (!checkGoldEnough(amount)) return ReleaseTouch();
  if (GetCanBetNum() == 0 && myCoin > 0) {
    RefuseEmptyBet();
    return ReleaseTouch();
  }
  SendWager(betPosition, amount);
  after(
      1, [this] { TouchBetStep(); }, TOUCH_BET_TAG);
}

void NiuNiuController::ReleaseTouch() {
  stopAction(TOUCH_BET_TAG);
  heldArea = 0;
}

void NiuNiuController::continueWager() {
  if (round.state() != NiuNiuTableState::Wager || desk.HasOwnBets()) return;
  const auto bets = desk.TakeContinueBets(myCoin);
  for (const RepeatedBet& bet : bets) {
    SendWager(bet.area, bet.amount);
  }
  if (!bets.empty() && IsPhone()) _layout->find("p_amount/sp_amount6")->setOpacity(255);
}

void NiuNiuController::setAmountInfo() {
  if (IsPhone()) chipButtons->setAmountInfo(myCoin);
}

void NiuNiuController::setAmount(int button) {
  if (button >= 1 && button <= 5) {
    chipButtons->setAmount(button);
  } else if (button == 6) {
    if (!desk.continueBet && desk.MayRepeat()) {
      desk.continueBet = true;
      setContinueBet();
      continueWager();
    } else if (desk.continueBet) {
      desk.continueBet = false;
      setContinueBet();
    }
  }
}

void NiuNiuController::setContinueBet() {
  if (IsPhone()) chipButtons->setContinueBet(desk.continueBet);
}

void NiuNiuController::ShowChipTip(bool shown) {
  if (_chipTip) _chipTip->setVisible(shown);
}

Vec2 NiuNiuController::SpotPosition(int spot) const {
  if (spot >= 1 && spot <= SEAT_COUNT && (*topSeats)[spot].beSeated) {
    return (*topSeats)[spot].spot;
  }
  const int node = spot >= 1 && spot <= SEAT_COUNT ? CROWD_SPOT : spot;
  return _layout->find(fmt::format("sp_player{}", node - 1))->position();
}

void NiuNiuController::setDesktopBet(int area, std::int64_t total) {
  if (total <= 0) return;
  desk.desktopBet[area - 1] = total;
  chips->Lay(area, bet2SpriteNum(total));
  updateDesktopBet();
}

void NiuNiuController::createDesktopBet(const ChipFlight& flight) {
  const int area = flight.area;
  const std::int64_t rise = flight.newTotal - desk.desktopBet[area - 1];
  if (flight.newTotal <= 0 || rise <= 0) return;
  if (!flight.keepTotal) desk.desktopBet[area - 1] = flight.newTotal;
  chips->Fly(flight, rise);
  updateDesktopBet();
}

void NiuNiuController::updateDesktopBet() {
  chips->updateDesktopBet(desk.desktopBet);
}

void NiuNiuController::removeAllBet() {
  deskPacer.cancel();
  chips->RemoveAll();
  desk.desktopBet = {};
  for (int area = 1; area <= AREA_COUNT; ++area) {
    _layout->find<DigitLabel>(fmt::format("alb_putted{}", area))->setText("0");
  }
  updateDesktopBet();
}

void NiuNiuController::hidePuttedInfo() {
  for (int area = 1; area <= AREA_COUNT; ++area) {
    _layout->find(fmt::format("alb_putted{}", area))->setVisible(false);
    _layout->find(fmt::format("sp_noBet{}", area))->setVisible(false);
  }
}

void NiuNiuController::SetPutted(int area, std::int64_t amount, std::optional<bool> shown) {
  const auto label = _layout->find<DigitLabel>(fmt::format("alb_putted{}", area));
  label->setText(fmt::format("{}", amount));
  if (shown) label->setVisible(*shown);
}

}  // namespace vorla::nn
