/*
 * Fills the reward cell's layout from its row: rank, description and prize picture, with the row's
 * id serving as the rank text.
 */
#include "app/lobby/contest/signup/promotion/VorlaDDZGameRewardCell.h"

#include "app/lobby/common/view/ItemPicture.h"
#include "app/lobby/common/view/VorlaCSB.h"
#include "engine/render/text/Label.h"

namespace vorla {

void VorlaDDZGameRewardCell::OnCreate() {
  setContent(CreateCSBNodeWithAnimation("csb_vl_ddz_reward_cell.csb"));
  find<Label>("Text_rank")->setText(_row.id);
  find<Label>("Text_desc")->setText(_row.desc);
  ShowItemPicture(*find<Sprite>("Sprite_prize"), _row.picture);
}

}  // namespace vorla
