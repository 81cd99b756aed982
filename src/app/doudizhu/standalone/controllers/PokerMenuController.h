#pragma once

#include <array>
#include <optional>
#include <vector>

#include "app/doudizhu/components/KeypadReceiver.h"
#include "app/doudizhu/models/TableModel.h"
#include "engine/core/events/Signal.h"
#include "engine/scene/Node.h"
#include "engine/widget/Widget.h"

namespace vorla::ddz {

/// The choices of the table's menu.
enum class PokerMenuEvent {
  WANT_SHOW_TALK,
  WANT_SHOW_HANGUP,
  WANT_SHOW_CHANGETABLE,
  WANT_SHOW_SET,
  WANT_SHOW_QUIT,
  WANT_RELEASE_CONTROL,
};

/// The table's bar of five buttons. It slides down into view when it takes the keypad, and offers
/// only the buttons that suit the table's state.
class PokerMenuController : public Node, public KeypadReceiver {
public:
  enum Button { Talk, Hangup, Changetable, Set, Quit };

  explicit PokerMenuController(TableModel& tableModel) : tableModel_(tableModel) {}

  void init();
  void resetUI(TableState state);
  void takeControl();
  void releaseControl();
  void uiPopupIn();
  void uiPopupOut();

  void onBtnTalkClicked();
  void onBtnHangupClicked();
  void onBtnChangetableClicked();
  void onBtnSetClicked();
  void onBtnQuitClicked();

  /// With the table's state for the quit.
  Signal<PokerMenuEvent, std::optional<TableState>> events;

  /// From 1, among the buttons that are enabled.
  std::size_t selectedIndex() const { return selectedIndex_; }
  std::vector<Button> enabledButtons() const { return btnNodes; }
  bool isInView() const { return state_; }

  bool onKeypadLeft() override;
  bool onKeypadRight() override;
  bool onKeypadDown() override { return giveBack(); }
  bool onKeypadBack() override { return giveBack(); }
  bool onKeypadMenu() override { return giveBack(); }
  bool onKeypadConfirm() override;

protected:
  void OnCreate() override;
  void onEnter() override { init(); }

private:
  bool giveBack();
  void highlightOnly(Button chosen);
  void slide(float by);
  Handle<Widget> button(Button which) const { return _buttons.at(which); }

  TableModel& tableModel_;
  std::array<Handle<Widget>, 5> _buttons;
  std::vector<Button> btnNodes{Set, Quit};
  std::size_t selectedIndex_ = 1;
  bool state_ = false;
  Subscription _keypad;
};

}  // namespace vorla::ddz
