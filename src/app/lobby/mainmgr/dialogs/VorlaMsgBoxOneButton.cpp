/*
 * Fills the layout from the notice; the back button only closes, while the confirm button also
 * runs `onConfirm`.
 */
#include "app/lobby/mainmgr/dialogs/VorlaMsgBoxOneButton.h"

#include "engine/render/text/Label.h"

namespace vorla {

void VorlaMsgBoxOneButton::OnCreate() {
  const auto layout = AddLayout("csb_vl_one_button_tips.csb");
  layout->find<Label>("Text_detail")->setText(_notice.text);
  BindCloseButton(*layout, "Button_back");
  AddChoice(*layout,
            {"Button_confirm", "Sprite_button_sp", _notice.confirmImage, _notice.onConfirm});
}

}  // namespace vorla
