/*
 * Offers playing on, which closes only this box, or quitting, which closes the game as well.
 */
#include "app/minigames/fisherman/VorlaMsgBoxFishermanLogout.h"

namespace vorla {

void VorlaMsgBoxFishermanLogout::OnCreate() {
  _layout = AddLayout("csb_vl_fisherman_logout.csb");
  const auto play = AddButton(*_layout, "Button_play", [this] { Close(); });
  const auto quit = AddButton(*_layout, "Button_close", [this] { OnConfirmClick(); });
  LinkRow({play, quit}, Wrap::Around);
  // Puts the selection marker on the play button from the start.
  OnHighlightButton(play);
}

void VorlaMsgBoxFishermanLogout::OnHighlightButton(const Handle<Widget>& control) {
  _layout->find("Sprite_sel")->setX(control->position().x);
}

void VorlaMsgBoxFishermanLogout::OnConfirmClick() {
  // The handle may be empty by now, so it is tested before use.
  if (_delegate) _delegate->Close();
  Close();
}

}  // namespace vorla
