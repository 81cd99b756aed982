/*
 * Gives the turn boards their clock, their button handling and their help bubbles. A click goes
 * through onButtonClicked(), which plays the sound, applies the lock and then runs the action
 * given to bindButton(). The OK key presses the button set by bindMainButton(), so a derived board
 * binds one in OnCreate().
 */
#include "app/doudizhu/controllers/boards/TurnBoard.h"

#include "app/doudizhu/helpers/AudioHelper.h"
#include "app/doudizhu/views/CountdownTimer.h"
#include "app/lobby/common/Milestones.h"
#include "app/lobby/common/Settings.h"
#include "app/lobby/mainmgr/box/Boxes.h"
#include "engine/widget/Widget.h"

namespace vorla::ddz {
namespace {

constexpr Seconds LOCK_TIME = 0.2;
constexpr Vec2 PRESSED_SHIFT{0, -2};

// Walks the whole tree below the node, so bubbles can sit at any depth of the layout and there can
// be several.
void showHelpBubbles(Node& node) {
  if (node.name() == "Bubble_help") node.setVisible(true);
  for (const auto& child : node.children()) {
    showHelpBubbles(*child);
  }
}

}  // namespace

PopupOptions TurnBoard::optionsAt(Vec2 place, std::string_view name) {
  return {.name = name, .position = place, .nooverlay = true, .swallow = true};
}

TurnBoard::TurnBoard(std::string_view layout, int seconds, std::string_view clockPlace)
    : Popup(layout) {
  find(clockPlace)->add<CountdownTimer>(seconds, [this] { onTimerExpire(); });
}

Handle<Widget> TurnBoard::bindButton(std::string_view name, std::function<void()> action) {
  const auto button = find<Widget>(name);
  button->onClick([this, button, action = std::move(action)] { onButtonClicked(button, action); });
  return button;
}

Handle<Widget> TurnBoard::bindMainButton(std::string_view name, std::function<void()> action) {
  _mainButton = bindButton(name, std::move(action));
  return _mainButton;
}

void TurnBoard::showHelpToNovices(std::string_view flag) {
  if (G_Settings->IsTv() && !HasReached(flag)) showHelpBubbles(*this);
}

void TurnBoard::onCheckNovice(std::string_view flag) {
  MarkReached(flag);
}

void TurnBoard::onEnter() {
  Popup::onEnter();
  // Message boxes still open are closed as the turn begins, if their manager exists.
  if (HasMsgBoxMgr()) MsgBoxMgr().CloseAllBox();
}

bool TurnBoard::onKeypadConfirm() {
  press(_mainButton);
  return true;
}

void TurnBoard::onButtonClicked(const Handle<Widget>& button, const std::function<void()>& action) {
  AudioHelper::playEffect("buttonOk");
  // exchange() sets the lock and returns its old value, so a press during the lock stops here,
  // after its sound. The lock is shared: pressing one button also blocks the others for 0.2
  // seconds.
  if (std::exchange(_lock, true)) return;
  button->setPosition(button->position() + PRESSED_SHIFT);
  after(LOCK_TIME, [this, button] {
    // Undoes the shift relative to the current position, so a button moved in the meantime isn't
    // thrown back to its old place.
    button->setPosition(button->position() - PRESSED_SHIFT);
    _lock = false;
  });
  // Runs last, since the action may cause the table to close this board.
  action();
}

}  // namespace vorla::ddz
