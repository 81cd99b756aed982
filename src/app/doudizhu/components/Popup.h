#pragma once

#include <string_view>

#include "app/doudizhu/components/KeypadReceiver.h"
#include "engine/scene/Node.h"

namespace vorla::ddz {

/// The base of the table's boards, dialogs and covers: a layout that holds the keypad for as long
/// as it is on the scene.
class Popup : public Node, public KeypadReceiver {
public:
  /// Takes the popup away at once, with its overlay. It does nothing the second time.
  void close();

  /// A board or a strip that leaves the table as it is passes Menu on, as a tap on the menu
  /// button beside it is taken too.
  bool passesMenuOn() const override;

protected:
  explicit Popup(std::string_view layout);

  const Node& layout() const { return *_layout; }

  /// Taps the button in a moment, so that a key does exactly what a finger does.
  static void press(const Handle<Node>& button);

  void onEnter() override;
  void onExit() override { _keypad.cancel(); }

private:
  Handle<Node> _layout;
  Subscription _keypad;
};

/// The pictures of the remote control's keys on a layout's buttons mean nothing on a phone.
void hideKeyHintsOnPhones(Node& layout);

/// On a television the button that shows the OK key is lit, for that is the one that OK presses.
void lightOkButtonOnTv(Node& layout);

}  // namespace vorla::ddz
