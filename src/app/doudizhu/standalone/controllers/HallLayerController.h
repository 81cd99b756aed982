#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "app/doudizhu/components/KeypadReceiver.h"
#include "engine/core/events/Signal.h"
#include "engine/scene/Node.h"
#include "engine/widget/Widget.h"

namespace vorla::ddz {

/// The choices of the hall's menu.
enum class HallMenuEvent {
  WANT_SHOW_PERSONAL_DETAIL,
  WANT_SHOW_MAIL,
  WANT_SHOW_GIFT,
  WANT_SHOW_SHOP,
  WANT_LUCKYDRAW,
  WANT_GAMERANK,
  WANT_ACTIVITYBAR,
  WANT_LOGINREWARD,
  WANT_SHOW_WEIHELPER,
  WANT_SHOW_SETTING,
  WANT_SHOW_TUTORIAL,
  WANT_RELEASE_CONTROL,
};

/// The player's name and number on the hall.
class PlayerDetailController {
public:
  explicit PlayerDetailController(Node& layout) : _layout(layout) {}
  void refresh();

private:
  Node& _layout;
};

/// The bar of the hall's menu. It holds the keypad while it is in use.
class HallMenuController : public KeypadReceiver {
public:
  explicit HallMenuController(Node& layout);

  void takeControl();
  void releaseControl();
  bool hasControl() const { return _keypad.active(); }

  Signal<HallMenuEvent> events;

  bool onKeypadLeft() override;
  bool onKeypadRight() override;
  bool onKeypadConfirm() override;
  bool onKeypadBack() override;
  bool onKeypadDown() override { return onKeypadBack(); }
  bool onKeypadMenu() override { return onKeypadBack(); }

private:
  void select(std::size_t index);

  std::vector<Handle<Widget>> _buttons;
  std::size_t _selected = 0;
  Subscription _keypad;
};

/// The hall's own layer: the player, the contest entry and the menu button.
class HallLayerController : public Node, public KeypadReceiver {
public:
  void loadUIComponents();
  void regainFocus();

  HallMenuController& menuController() { return *_menu; }
  PlayerDetailController& playerDetailController() { return *playerDetailController_; }

  /// The menu button, or the menu key.
  Signal<> OnMenuClickedEvent;

  /// The contest entry.
  Signal<> OnContestClickedEvent;

protected:
  void OnCreate() override;
  void onEnterTransitionFinish() override { regainFocus(); }
  void onExit() override { _keypad.cancel(); }

  bool onKeypadLeft() override;
  bool onKeypadRight() override;
  bool onKeypadConfirm() override;
  bool onKeypadMenu() override;
  bool onKeypadUp() override { return true; }
  bool onKeypadDown() override { return true; }
  bool transferKeypad() const override { return true; }

private:
  void focus(std::size_t index);

  std::array<Handle<Widget>, 2> _buttons;
  std::size_t _focused = 0;
  std::unique_ptr<HallMenuController> _menu;
  std::unique_ptr<PlayerDetailController> playerDetailController_;
  Subscription _keypad;
};

}  // namespace vorla::ddz
