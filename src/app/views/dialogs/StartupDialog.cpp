/*
 * Gives the startup dialogs their shared base: a centred layout, key handling in terms of KeyName,
 * and buttons that click aloud.
 */
#include "app/views/dialogs/StartupDialog.h"

#include "app/lobby/common/view/Sounds.h"
#include "app/lobby/common/view/VorlaCSB.h"
#include "engine/scene/Director.h"
#include "engine/widget/Widget.h"

namespace vorla {

StartupDialog::StartupDialog(std::string layoutFile) : _layoutFile(std::move(layoutFile)) {
  setSize(DESIGN_RESOLUTION);
}

// A derived OnCreate calls this first, because its find and SetAction calls look for nodes of this
// layout.
void StartupDialog::OnCreate() {
  addCentered(CreateCSBNodeWithAnimation(_layoutFile));
}

void StartupDialog::ListenForKeys(std::function<bool(KeyName)> handler) {
  const auto pressed = [handler = std::move(handler)](KeyCode code) {
    const auto key = KeypadEventCodeConvert(code);
    // A code that converts to no KeyName is reported as not taken, without asking the handler.
    return key && handler(*key);
  };
  onKey({.pressed = pressed}, KEYPAD_PRIORITY);
}

void StartupDialog::SetAction(std::string_view button, std::function<void()> action) const {
  find<Widget>(button)->onClick([action = std::move(action)] {
    PlayClickSound();
    action();
  });
}

}  // namespace vorla
