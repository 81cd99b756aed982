/*
 * Shows one prize and decides how a claim on it proceeds. The cell's own button and a click passed
 * on by the list both end in OnGetButtonClick, so the checks there cover both ways in.
 */
#include "app/lobby/contest/podium/VorlaChampionAwardCell.h"

#include "app/lobby/common/view/ItemPicture.h"
#include "app/lobby/common/view/VorlaCSB.h"
#include "app/lobby/contest/podium/PrizePicture.h"
#include "app/lobby/contest/podium/claim/PrizeClaim.h"
#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/lobby/network/VorlaNetworkMgr.h"
#include "app/lobby/userdata/VorlaAllData.h"
#include "app/lobby/userdata/player/VorlaUserData.h"
#include "engine/render/text/Label.h"

namespace vorla {

void VorlaChampionAwardCell::OnCreate() {
  setContent(CreateCSBNodeWithAnimation("csb_vl_Award_Cell.csb"));
  find<Label>("Text_name")->setText(_award.name);
  find<Label>("Text_desc")->setText(_award.desc);
  find<Label>("Text_price")->setText(std::to_string(_award.price));
  find<Widget>("Button_get")->onClick([this] { OnGetButtonClick(); });

  const auto picture = find<Sprite>("Sprite_picture");
  // The general picture for the prize type goes in first and the award's own icon second; in the
  // other order the general one could replace the icon.
  picture->setPicture(PrizePicture(_award.type));
  ShowItemPicture(*picture, _award.icon);
  ShowItemPicture(*find<Sprite>("Sprite_activity"), _award.activity_icon);
}

// Losing the highlight is not reported.
void VorlaChampionAwardCell::OnHighLight(bool on) {
  if (on) _onHighlight();
}

// A price equal to the balance passes: with 100 tickets a prize of 100 goes ahead, and one of 101
// brings the toast. Red envelopes are requested at once, as they need no delivery details, while
// goods and the remaining kind open a form first.
void VorlaChampionAwardCell::OnGetButtonClick() const {
  if (_award.type == PrizeKind::Other) return;
  if (_award.price > G_VorlaAllData->GetUserData().GetTicket()) {
    ShowTips("奖券不足！您可以报名比赛，赢得更多奖券！");
  } else if (_award.type == PrizeKind::RedEnvelope) {
    G_VorlaNetworkMgr->SendMsg(VorlaCommand::RED_ENVELOPE_EXCHANGE,
                               Json::object({{"id", _award.id.ToJson()}}));
  } else {
    const bool isGoods = _award.type == PrizeKind::Goods;
    OpenBox(isGoods ? BOX_TYPE::MB_PODIUM_KIND : BOX_TYPE::MB_PHONE, {_award.id, _award.name});
  }
}

}  // namespace vorla
