/*
 * Wires a button of a layout to its action and to the closing of the box.
 */
#include "app/lobby/mainmgr/dialogs/ChoiceBox.h"

#include "engine/render/nodes/Sprite.h"

namespace vorla {

Handle<Widget> ChoiceBox::AddChoice(const Node& layout, const Choice& choice) {
  if (!choice.image.empty()) layout.find<Sprite>(choice.caption)->setPicture(choice.image);
  // The action is copied, as the `Choice` need not outlive this call. It runs before `Close`, with
  // the box still on the stack.
  return AddButton(layout, choice.button, [this, action = choice.action] {
    if (action) guarded(action);
    Close();
  });
}

}  // namespace vorla
