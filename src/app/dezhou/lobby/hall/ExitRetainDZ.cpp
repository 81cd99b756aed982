/*
 * Builds a confirmation with two linked buttons, a marker that follows the focus, and a callback
 * that confirm runs before closing.
 */
#include "app/dezhou/lobby/hall/ExitRetainDZ.h"

#include "engine/render/text/Label.h"
#include "engine/widget/Button.h"

namespace vorla::dz {

void ExitRetainDZ::OnCreate() {
  const auto layout = AddLayout("dezhou/csb_dz_exit_retain.csb");
  _selSprite = layout->find("Sprite_sel");
  _confirmButton = AddButton(*layout, "Button_confirm", [this] { OnConfirmClick(); });
  _fishermanButton = AddButton(*layout, "Button_goto_fisherman", [this] { Close(); });
  _fishermanButton.as<Button>()->caption()->setText("取消");
  BindCloseButton(*layout, "Button_back");
  LinkRow({_confirmButton, _fishermanButton}, Wrap::Around);
  OnHighlightButton(_confirmButton);
}

void ExitRetainDZ::OnHighlightButton(const Handle<Widget>& button) {
  // Only x changes, as the buttons are linked in a row; a null marker or button is ignored.
  if (_selSprite && button) _selSprite->setX(button->position().x);
}

void ExitRetainDZ::OnConfirmClick() {
  // Calling an empty std::function would throw.
  if (_fun) _fun();
  Close();
}

}  // namespace vorla::dz
