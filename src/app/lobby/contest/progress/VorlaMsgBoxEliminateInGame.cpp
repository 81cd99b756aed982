/*
 * Shows the score it was given and offers two ways out: the close button, or Button_again, which
 * asks the room data for the next sign-up before closing the box.
 */
#include "app/lobby/contest/progress/VorlaMsgBoxEliminateInGame.h"

#include "app/lobby/userdata/VorlaAllData.h"
#include "app/lobby/userdata/contest/VorlaRoomData.h"
#include "engine/render/text/Label.h"

namespace vorla {

void VorlaMsgBoxEliminateInGame::OnCreate() {
  AddLayout("csb_vl_eliminate_in_game.csb");
  find<Label>("Text_score")->setText(std::to_string(_score));
  BindCloseButton(*this);
  AddButton(*this, "Button_again", [this] {
    G_VorlaAllData->GetRoomData().ContinueSignInDDZ();
    Close();
  });
}

}  // namespace vorla
