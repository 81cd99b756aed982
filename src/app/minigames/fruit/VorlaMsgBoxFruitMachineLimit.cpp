/*
 * Builds a box with a back button and a second button that opens the shop and then closes this
 * box.
 */
#include "app/minigames/fruit/VorlaMsgBoxFruitMachineLimit.h"

#include "app/lobby/mainmgr/box/Boxes.h"

namespace vorla {

void VorlaMsgBoxFruitMachineLimit::OnCreate() {
  const auto layout = AddLayout("csb_vl_fruit_machine_limit.csb");
  BindCloseButton(*layout, "Button_back");
  AddButton(*layout, "btnGoto", [this] {
    OpenBox(BOX_TYPE::MB_SHOP);
    Close();
  });
}

}  // namespace vorla
