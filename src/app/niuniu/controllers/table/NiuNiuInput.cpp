/*
 * Turns keys and touches into focus moves, stakes and menu actions. What an input does depends on
 * the round's state, on whether a betting area or the menu has the focus, and on whether the
 * player is the banker. Stakes are handed to the betting view, while menu choices go to the banker
 * flow, the network or a box.
 */
#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/lobby/network/VorlaNetworkMgr.h"
#include "app/niuniu/configs/AudioHelper.h"
#include "app/niuniu/configs/NNCommand.h"
#include "app/niuniu/controllers/boxes/NiuniuBoxKeys.h"
#include "app/niuniu/controllers/table/NiuNiuController.h"

namespace vorla::nn {

void NiuNiuController::OnKeypadLeft() {
  playEffect(AudioHelper::OK);
  if (model.round.state() != NiuNiuTableState::Account) views.focus->StepLeft();
}

void NiuNiuController::OnKeypadRight() {
  playEffect(AudioHelper::OK);
  if (model.round.state() != NiuNiuTableState::Account) views.focus->StepRight();
}

// Offers the player's whole balance as the stake, where the confirm key offers NextBet().
void NiuNiuController::OnKeypadUp() {
  playEffect(AudioHelper::OK);
  if (model.round.state() == NiuNiuTableState::Wager && views.focus->HasArea()) {
    views.betting->chipIn(model.me.myCoin, true);
  }
}

void NiuNiuController::OnKeypadDown() {
  playEffect(AudioHelper::OK);
  if (model.round.state() != NiuNiuTableState::Wager || model.queue.bankerIsMe) return;
  views.focus->FocusLastArea();
}

// Switches between areas and menu. The index passed is the one already chosen, so the same menu
// entry is current when the player comes back to it.
void NiuNiuController::OnKeypadMenu() {
  if (views.focus->HasArea()) {
    views.focus->setMenuIndex(views.focus->GetMenuIndex());
  } else if (model.round.state() == NiuNiuTableState::Wager && !model.queue.bankerIsMe) {
    views.focus->FocusLastArea();
  }
}

// The same key stakes while an area has the focus during Wager, and otherwise runs the chosen menu
// entry. After a deal the index is 1, so confirm then asks for the history.
void NiuNiuController::OnKeypadConfirm() {
  if (model.round.state() == NiuNiuTableState::Wager && views.focus->HasArea()) {
    views.betting->chipIn(views.betting->NextBet(), false);
    playEffect(AudioHelper::OK);
    return;
  }
  switch (views.focus->GetMenuIndex()) {
    case 0: banking->onBtnBankerUpClicked(); break;
    case 1: onBtnTrendClicked(); break;
    default: onBtnHelpClicked(); break;
  }
}

void NiuNiuController::OnKeypadBack() {
  playEffect(AudioHelper::OK);
  showPopTip(TYPE_EXIT, "确定退出?");
}

// Only sends the request; the box opens when handleNiuNiu_History receives the reply.
void NiuNiuController::onBtnTrendClicked() {
  playEffect(AudioHelper::OK);
  G_VorlaNetworkMgr->SendMsg(NNCommand::NiuNiu_History, Json::object());
}

void NiuNiuController::onBtnHelpClicked() {
  playEffect(AudioHelper::OK);
  OpenBox(NNBox::HELP);
}

// Rules out the settlement but does not ask whether bets are open; views.betting keeps that in
// allowChipin.
bool NiuNiuController::TouchBets() const {
  return model.round.state() != NiuNiuTableState::Account && views.focus->HasArea() &&
         !model.queue.bankerIsMe;
}

void NiuNiuController::TouchArea(Vec2 world, bool bet) {
  // An area of 0 means that the point hit none, which works because areas count from 1.
  if (const int area = views.focus->AreaAt(world)) {
    views.focus->setBetPosition(area);
    if (bet) views.betting->chipInByTouch(area);
  }
}

bool NiuNiuController::OnTouchBegan(const Touch& touch) {
  // Off the phone the seat is -1, which sitDown ignores like any number below 1.
  seating->sitDown(IsPhone() ? views.topSeats->touchInPlayerIndex(touch.location) : -1);
  if (TouchBets()) TouchArea(touch.location, true);
  return true;
}

// A finger that slides from one area to another takes the focus along and offers a stake there
// too.
void NiuNiuController::OnTouchMoved(const Touch& touch) {
  if (TouchBets()) TouchArea(touch.location, true);
}

// The held touch is released first, whatever lies under the finger. Lifting over an area only
// focuses it, since the stake was offered when the finger came down or moved; chip buttons are
// tried only when that branch did not return.
void NiuNiuController::OnTouchEnded(const Touch& touch) {
  views.betting->ReleaseTouch();
  if (TouchBets() && views.focus->AreaAt(touch.location)) return TouchArea(touch.location, false);
  if (const int button = views.focus->ChipButtonAt(touch.location)) {
    playEffect(AudioHelper::OK);
    views.betting->setAmount(button);
  }
}

}  // namespace vorla::nn
