/*
 * Shows the help layout and wires up its close button.
 */
#include "app/minigames/fisherman/VorlaMsgBoxFishermanMenu.h"

namespace vorla {

void VorlaMsgBoxFishermanMenu::OnCreate() {
  BindCloseButton(*AddLayout("csb_vl_fisherman_menu.csb"));
}

}  // namespace vorla
