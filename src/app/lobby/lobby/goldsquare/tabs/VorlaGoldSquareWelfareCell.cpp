/*
 * Draws one post and, on a click, opens a box that depends on whose post it is.
 */
#include "app/lobby/lobby/goldsquare/tabs/VorlaGoldSquareWelfareCell.h"

#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/lobby/userdata/VorlaAllData.h"
#include "app/lobby/userdata/player/VorlaUserData.h"
#include "engine/render/nodes/Sprite.h"
#include "engine/render/text/Label.h"

namespace vorla {

void VorlaGoldSquareWelfareCell::OnCreate() {
  setContent(CreateCSBNodeWithAnimation("csb_vl_gold_square_welfare_cell.csb"));
  find<Label>("Text_title")->setText(_post.message);
  find<Label>("Text_name")->setText(_post.sender_name);
  find<Sprite>("Sprite_item")->setWebPicture(_post.picture_url);
}

void VorlaGoldSquareWelfareCell::OnCellClick() const {
  // The current user is looked up at the click, not when the cell is built. A post by player 7
  // opens the shelve box for player 7 and the guess box for anyone else.
  const bool isOwn = _post.player_id == G_VorlaAllData->GetUserData().GetUserInfo().id;
  OpenBox(isOwn ? BOX_TYPE::MB_GOLD_SQUARE_SHELVE : BOX_TYPE::MB_GOLD_SQUARE_GUESS, _post);
}

}  // namespace vorla
