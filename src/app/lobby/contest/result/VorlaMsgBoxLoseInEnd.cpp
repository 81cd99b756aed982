/*
 * Shows the rank and two buttons, one for a new sign-up and one for the standings; after extra
 * time the rank is hidden and the message says that the player was knocked out.
 */
#include "app/lobby/contest/result/VorlaMsgBoxLoseInEnd.h"

#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/lobby/userdata/VorlaAllData.h"
#include "app/lobby/userdata/contest/VorlaRoomData.h"
#include "engine/render/text/Label.h"

namespace vorla {

void VorlaMsgBoxLoseInEnd::OnCreate() {
  AddResultLayout("csb_vl_lose_in_end.csb");
  if (_result.isExtra) {
    find("Node_rank")->setVisible(false);
    find<Label>("Text_detail")->setText("很遗憾您在本场加时赛中被淘汰出局，未能获得奖励");
  }
  // Despite its name, Button_close signs up again before the box leaves for the room list.
  const auto again = AddButton(*this, "Button_close", [this] {
    G_VorlaAllData->GetRoomData().ContinueSignInDDZ();
    LeaveForRoomList();
  });
  const auto standings =
      AddButton(*this, "Button_rank", [this] { OpenBox(BOX_TYPE::MB_RANK_IN_END, _result.ranks); });
  LinkRow({standings, again});
}

}  // namespace vorla
