#include <fmt/format.h>

#include "app/lobby/common/Settings.h"
#include "app/lobby/common/view/HeadPicture.h"
#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/lobby/network/VorlaNetworkMgr.h"
#include "app/niuniu/configs/AudioHelper.h"
#include "app/niuniu/configs/NNCommand.h"
#include "app/niuniu/controllers/boxes/NiuniuBoxKeys.h"
#include "app/niuniu/controllers/table/NiuNiuController.h"
#include "app/niuniu/models/Amounts.h"
#include "engine/render/nodes/Sprite.h"
#include "engine/render/text/Label.h"

namespace vorla::nn {

bool NiuNiuController::IsMe(const WireId& id) const {
  const auto mine = myId.ToJson().integer();
  const auto theirs = id.ToJson().integer();
  return mine && theirs ? *mine == *theirs : !myId.Text().empty() && myId == id;
}

void NiuNiuController::setMenuIndex(int index) {
  menuIndex = index;
  if (!IsPhone()) {
    // Under a box the highlight waits for the box to close.
    Focus(_menuButtons[static_cast<std::size_t>(index)]);
  }
  setBetPosition(-1);
}

void NiuNiuController::OnKeypadLeft() {
  playEffect(AudioHelper::OK);
  if (round.state() == NiuNiuTableState::Account) return;
  if (betPosition > 0) {
    setBetPosition(betPosition == 1 ? AREA_COUNT : betPosition - 1);
  } else {
    setMenuIndex(std::max(menuIndex - 1, 0));
  }
}

void NiuNiuController::OnKeypadRight() {
  playEffect(AudioHelper::OK);
  if (round.state() == NiuNiuTableState::Account) return;
  if (betPosition > 0) {
    setBetPosition(betPosition == AREA_COUNT ? 1 : betPosition + 1);
  } else {
    setMenuIndex(std::min(menuIndex + 1, 2));
  }
}

void NiuNiuController::OnKeypadUp() {
  playEffect(AudioHelper::OK);
  if (round.state() == NiuNiuTableState::Wager && betPosition > 0) chipIn(myCoin, true);
}

void NiuNiuController::OnKeypadDown() {
  playEffect(AudioHelper::OK);
  if (round.state() != NiuNiuTableState::Wager || queue.bankerIsMe) return;
  setBetPosition(betRemPosition > 0 ? betRemPosition : 1);
  HideFocus();
}

void NiuNiuController::OnKeypadMenu() {
  if (betPosition > 0) {
    setMenuIndex(menuIndex);
  } else if (round.state() == NiuNiuTableState::Wager && !queue.bankerIsMe) {
    setBetPosition(betRemPosition > 0 ? betRemPosition : 1);
    HideFocus();
  }
}

void NiuNiuController::OnKeypadConfirm() {
  if (round.state() == NiuNiuTableState::Wager && betPosition > 0) {
    chipIn(GetBetAmount() > 0 ? GetBetAmount() : GetCanBetNum(), false);
    playEffect(AudioHelper::OK);
    return;
  }
  switch (menuIndex) {
    case 0: onBtnBankerUpClicked(); break;
    case 1: onBtnTrendClicked(); break;
    default: onBtnHelpClicked(); break;
  }
}

void NiuNiuController::OnKeypadBack() {
  playEffect(AudioHelper::OK);
  showPopTip(TYPE_EXIT, "确定退出?");
}

void NiuNiuController::onBtnBankerUpClicked() {
  playEffect(AudioHelper::OK);
  if (round.state() == NiuNiuTableState::Account) return;
  setMenuIndex(0);
  if (queue.bankerIsMe) {
    showPopTip(TYPE_UNBANKER, "确定下庄?");
  } else {
    G_VorlaNetworkMgr->SendMsg(NNCommand::NiuNiu_Candidate);
  }
}

void NiuNiuController::onBtnTrendClicked() {
  playEffect(AudioHelper::OK);
  G_VorlaNetworkMgr->SendMsg(NNCommand::NiuNiu_History, Json::object());
}

void NiuNiuController::onBtnHelpClicked() {
  playEffect(AudioHelper::OK);
  OpenBox(NNBox::HELP);
}

int NiuNiuController::AreaAt(Vec2 world) const {
  for (int area = 1; area <= AREA_COUNT; ++area) {
    if (_layout->find(fmt::format("sp_bet_sel{}", area))->worldBox().contains(world)) return area;
  }
  return 0;
}

bool NiuNiuController::OnTouchBegan(const Touch& touch) {
  sitDown(IsPhone() ? topSeats->touchInPlayerIndex(touch.location) : -1);
  if (round.state() != NiuNiuTableState::Account && betPosition > 0 && !queue.bankerIsMe) {
    if (const int area = AreaAt(touch.location)) {
      setBetPosition(area);
      chipInByTouch(area);
    }
  }
  return true;
}

void NiuNiuController::OnTouchMoved(const Touch& touch) {
  if (round.state() == NiuNiuTableState::Account || betPosition < 1 || queue.bankerIsMe) return;
  if (const int area = AreaAt(touch.location)) {
    setBetPosition(area);
    chipInByTouch(area);
  }
}

void NiuNiuController::OnTouchEnded(const Touch& touch) {
  ReleaseTouch();
  if (round.state() != NiuNiuTableState::Account && betPosition > 0 && !queue.bankerIsMe) {
    if (const int area = AreaAt(touch.location)) {
      setBetPosition(area);
      return;
    }
  }
  if (!IsPhone()) return;
  for (int button = 1; button <= 6; ++button) {
    if (_layout->find(fmt::format("p_amount/sp_amount{}", button))
            ->worldBox()
            .contains(touch.location)) {
      playEffect(AudioHelper::OK);
      setAmount(button);
      return;
    }
  }
}

void NiuNiuController::sitDown(int seat) {
  if (seat < 1) return;
  if (topSeats->SeatsMe()) return;
  if ((*topSeats)[seat].beSeated) return;
  if (!seats.MaySitDown(myCoin)) {
    showPopTip(TYPE_GOTOSHOP,
               fmt::format("土豪，金币高于{}万才能坐下",
                           getNum(seats.config_sitdown_min_limit, 10'000, 4)),
               0, myCoin);
    return;
  }
  G_VorlaNetworkMgr->SendMsg(NNCommand::NiuNiu_SitDown, Json::object({{"position", seat}}));
}

void NiuNiuController::setTopPlayer() {
  if (IsPhone()) topSeats->setTopPlayer(seats.seat_info);
}

void NiuNiuController::setTopThreeFlag() {
  if (IsPhone()) topSeats->setTopThreeFlag();
}

void NiuNiuController::removeAllTop_Account_Ani() {
  topSeats->removeAllTop_Account_Ani();
}

void NiuNiuController::ShowSeatResults() {
  if (sitdown_player_data) topSeats->ShowSeatResults(*sitdown_player_data);
}

}  // namespace vorla::nn
