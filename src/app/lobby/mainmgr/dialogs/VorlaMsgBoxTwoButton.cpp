/*
 * Builds a question whose two answers each run their action and close the box.
 */
#include "app/lobby/mainmgr/dialogs/VorlaMsgBoxTwoButton.h"

#include "engine/render/text/Label.h"

namespace vorla {

void VorlaMsgBoxTwoButton::OnCreate() {
  const auto layout = AddLayout("csb_vl_two_button_tips.csb");
  layout->find<Label>("Text_detail")->setText(_question.text);
  // Added before the left one, so that the focus starts here; `LinkRow` then gets them in the
  // order on the screen.
  const auto right = AddChoice(
      *layout, {"Button_right", "Sprite_button_right", _question.rightImage, _question.onRight});
  const auto left = AddChoice(
      *layout, {"Button_left", "Sprite_button_left", _question.leftImage, _question.onLeft});
  LinkRow({left, right}, Wrap::Around);
}

void VorlaMsgBoxTwoButton::OnKeypadBack() {
  // Otherwise the key is swallowed, and the player has to choose an answer.
  if (_question.closesOnBack) ChoiceBox::OnKeypadBack();
}

}  // namespace vorla
