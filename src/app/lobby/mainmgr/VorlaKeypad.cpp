/*
 * Translates key codes for the delegate; a code with no hall name counts as unhandled. Releases
 * are announced as an event, whatever the key.
 */
#include "app/lobby/mainmgr/VorlaKeypad.h"

#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/VorlaEvent.h"

namespace vorla {

void VorlaKeypad::OnCreate() {
  const auto pressed = [this](KeyCode code) {
    const auto key = KeypadEventCodeConvert(code);
    return key && _delegate(*key);
  };
  const auto released = [](KeyCode) { DispatchCustomEvent(VorlaEvent::VORLAKEYPADRELEASED); };
  onKey({pressed, released}, KEYPAD_PRIORITY);
}

}  // namespace vorla
