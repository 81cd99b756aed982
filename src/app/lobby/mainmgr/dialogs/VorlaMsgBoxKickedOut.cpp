/*
 * Builds the notice and sends its button, like any key or touch, to the same quit sequence. With
 * an empty text the layout keeps its own.
 */
#include "app/lobby/mainmgr/dialogs/VorlaMsgBoxKickedOut.h"

#include "app/lobby/common/Quit.h"
#include "engine/render/text/Label.h"

namespace vorla {

void VorlaMsgBoxKickedOut::OnCreate() {
  const auto layout = AddLayout("csb_vl_kicked_out_tips.csb");
  if (!_text.empty()) layout->find<Label>("Text_detail")->setText(_text);
  AddButton(*layout, "Button_confirm", [this] { OnConfirmClick(); });
}

void VorlaMsgBoxKickedOut::OnConfirmClick() {
  StartQuitSequence(*this);
}

}  // namespace vorla
