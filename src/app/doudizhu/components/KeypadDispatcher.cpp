/*
 * Routes remote-control keys to whoever took the keypad last. A key code becomes a `KeyName`, and
 * `dispatchKeyboardEvent` picks a receiver from `_keypadReceivers`, which `acquireKeypad` keeps
 * with ordinary holds first and topmost ones last, so that the back of the list has the keypad.
 * Ended holds stay in the list as inactive entries until a later call drops them.
 */
#include "app/doudizhu/components/KeypadDispatcher.h"

#include <algorithm>
#include <ranges>

namespace vorla::ddz {
namespace {

constexpr Seconds DEAF_TIME = 0.2;

/// The table knows two codes that the hall does not.
constexpr KeyCode LETTER_MENU_KEY{136};

std::optional<KeyName> keyNameOf(KeyCode code) {
  if (code == KeyCode::Backspace) return KeyName::Back;
  if (code == LETTER_MENU_KEY) return KeyName::Menu;
  return KeypadEventCodeConvert(code);
}

bool deliver(KeypadReceiver& receiver, KeyName key) {
  switch (key) {
    case KeyName::Back: return receiver.onKeypadBack();
    case KeyName::Menu: return receiver.onKeypadMenu();
    case KeyName::Up: return receiver.onKeypadUp();
    case KeyName::Down: return receiver.onKeypadDown();
    case KeyName::Left: return receiver.onKeypadLeft();
    case KeyName::Right: return receiver.onKeypadRight();
    case KeyName::Ok: return receiver.onKeypadConfirm();
  }
  return false;
}

}  // namespace

void KeypadDispatcher::OnCreate() {
  after(DEAF_TIME, [this] {
    onKey({.pressed = [this](KeyCode code) {
      if (const auto key = keyNameOf(code)) dispatchKeyboardEvent(*key);
      return false;
    }});
  });
}

Subscription KeypadDispatcher::acquireKeypad(KeypadReceiver& receiver, bool topmost) {
  const auto hold = std::make_shared<Hold>(Hold{{}, receiver, topmost});
  // Drops ended holds in the middle too, which `getLastReceiver` does not reach. This comes before
  // the search, as erasing would invalidate `place`.
  std::erase_if(_keypadReceivers, [](const auto& other) { return !other->active; });
  // With ordinary, ordinary, topmost in the list, a new ordinary hold goes in at index 2 and a new
  // topmost one at index 3.
  const auto place = std::ranges::upper_bound(_keypadReceivers, topmost, {}, &Hold::topmost);
  _keypadReceivers.insert(place, hold);
  return Subscription(hold);
}

KeypadReceiver* KeypadDispatcher::getLastReceiver() {
  while (!_keypadReceivers.empty() && !_keypadReceivers.back()->active) {
    _keypadReceivers.pop_back();
  }
  return _keypadReceivers.empty() ? nullptr : &_keypadReceivers.back()->receiver;
}

KeypadReceiver* KeypadDispatcher::menuReceiver() const {
  // A const method cannot prune the list, so ended holds are skipped here instead.
  for (const auto& hold : std::views::reverse(_keypadReceivers)) {
    if (hold->active && !hold->receiver.passesMenuOn()) return &hold->receiver;
  }
  return nullptr;
}

void KeypadDispatcher::dispatchKeyboardEvent(KeyName key) {
  KeypadReceiver* receiver = key == KeyName::Menu ? menuReceiver() : getLastReceiver();
  // `transferKeypad` is asked only when the handler has left the key.
  if (receiver && (deliver(*receiver, key) || !receiver->transferKeypad())) return;
  if (_scene) deliver(*_scene, key);
}

}  // namespace vorla::ddz
