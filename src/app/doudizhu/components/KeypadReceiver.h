#pragma once

#include <string_view>

#include "app/doudizhu/components/VoiceQuery.h"

namespace vorla::ddz {

/// Something that holds the keypad. Each handler says whether it took the key; one that it leaves
/// goes on to the scene only when `transferKeypad` allows it, and is dropped otherwise.
class KeypadReceiver {
public:
  virtual ~KeypadReceiver() = default;

  virtual bool onKeypadBack() { return false; }
  virtual bool onKeypadMenu() { return false; }
  virtual bool onKeypadUp() { return false; }
  virtual bool onKeypadDown() { return false; }
  virtual bool onKeypadLeft() { return false; }
  virtual bool onKeypadRight() { return false; }
  virtual bool onKeypadConfirm() { return false; }

  virtual bool transferKeypad() const { return false; }

  /// True for what leaves the table's menu button within reach, whose Menu key goes on to the
  /// receiver beneath.
  virtual bool passesMenuOn() const { return false; }

  /// A recognised word; true when it was taken.
  virtual bool onVoiceInput(std::string_view /*word*/) { return false; }
  virtual VoiceQuery onVoiceQuery() { return {}; }
};

}  // namespace vorla::ddz
