/*
 * Runs the table's menu bar by keypad and click, sending each choice out through `events`.
 * `resetUI` picks the enabled buttons into `btnNodes`, and the keypad handlers walk that list with
 * `selectedIndex_`, which counts from 1. `takeControl` acquires the keypad and slides the bar in,
 * and `releaseControl` undoes both. `state_` records whether the bar is in view and keeps those
 * two from sliding it twice the same way.
 */
#include "app/doudizhu/standalone/controllers/PokerMenuController.h"

#include "app/doudizhu/components/SceneComponents.h"
#include "app/doudizhu/helpers/AudioHelper.h"
#include "app/lobby/common/view/TouchTrigger.h"
#include "engine/action/Actions.h"
#include "engine/layout/Layout.h"

namespace vorla::ddz {
namespace {

// In the order of the `Button` enum, because `button()` indexes `_buttons` by the enum's value.
constexpr std::array BUTTON_NAMES{"btnTalk", "btnHangup", "btnChangetable", "btnSet", "btnQuit"};
constexpr Seconds SLIDE_TIME = 0.5;
constexpr float SLIDE_RATE = 3;
// The part of the height left out of the travel: a bar 108 high moves by 100.
constexpr float SHOWN_EDGE = 8;
constexpr int SLIDE_TAG = 51;

}  // namespace

void PokerMenuController::OnCreate() {
  const auto layout = addChild(loadLayout("ccb/PokerMenu"));
  setSize(layout->size());
  setAnchor({0.5, 0});
  for (std::size_t index = 0; index < BUTTON_NAMES.size(); ++index) {
    _buttons.at(index) = layout->find<Widget>(BUTTON_NAMES.at(index));
  }
  button(Talk)->onClick([this] { onBtnTalkClicked(); });
  button(Hangup)->onClick([this] { onBtnHangupClicked(); });
  button(Changetable)->onClick([this] { onBtnChangetableClicked(); });
  button(Set)->onClick([this] { onBtnSetClicked(); });
  button(Quit)->onClick([this] { onBtnQuitClicked(); });
}

// Leaves `selectedIndex_` as it was, which is why `takeControl` checks it again.
void PokerMenuController::init() {
  for (const Button off : {Talk, Hangup, Changetable}) {
    button(off)->setEnabled(false);
  }
  btnNodes = {Set, Quit};
}

void PokerMenuController::resetUI(TableState state) {
  using enum TableState;
  // Any other state keeps the buttons and the selection of the state before it.
  if (state != ready && state != playing && state != waitingnextround) return;
  for (const auto& each : _buttons) {
    each->setEnabled(false);
  }
  if (state == ready) btnNodes = {Talk, Hangup, Set, Quit};
  if (state == playing) btnNodes = {Set, Quit};
  if (state == waitingnextround) btnNodes = {Changetable, Set, Quit};
  for (const Button on : btnNodes) {
    button(on)->setEnabled(true);
  }
  selectedIndex_ = 1;
}

void PokerMenuController::takeControl() {
  if (!_keypad.active()) _keypad = acquireKeypad(*this);
  // An index of 4 from the `ready` list would overrun the two buttons that `init` leaves, and `at`
  // would throw.
  if (selectedIndex_ > btnNodes.size()) selectedIndex_ = 1;
  button(btnNodes.at(selectedIndex_ - 1))->setHighlighted(true);
  if (!state_) uiPopupIn();
}

void PokerMenuController::releaseControl() {
  _keypad.cancel();
  if (state_) uiPopupOut();
}

// The move is relative, so this is for a bar that is out of view; `takeControl` checks `state_`
// first.
void PokerMenuController::uiPopupIn() {
  state_ = true;
  slide(-(size().height - SHOWN_EDGE));
}

void PokerMenuController::uiPopupOut() {
  state_ = false;
  slide(size().height - SHOWN_EDGE);
}

void PokerMenuController::slide(float by) {
  // The tag lets a new slide replace one still running, so that two never move the bar together.
  stopAction(SLIDE_TAG);
  runAction(act::moveBy(SLIDE_TIME, {0, by}, Ease::inOut(SLIDE_RATE)), SLIDE_TAG);
}

void PokerMenuController::highlightOnly(Button chosen) {
  for (const Button each : btnNodes) {
    button(each)->setHighlighted(each == chosen);
  }
}

bool PokerMenuController::onKeypadLeft() {
  // At the first button the key is answered with no sound and no move.
  if (selectedIndex_ <= 1) return true;
  AudioHelper::playEffect("ok");
  --selectedIndex_;
  highlightOnly(btnNodes.at(selectedIndex_ - 1));
  return true;
}

bool PokerMenuController::onKeypadRight() {
  if (selectedIndex_ >= btnNodes.size()) return true;
  AudioHelper::playEffect("ok");
  ++selectedIndex_;
  highlightOnly(btnNodes.at(selectedIndex_ - 1));
  return true;
}

// Down, Back and Menu all end here. The keypad is released and the highlights cleared before the
// event goes out, so a listener can take the keypad at once.
bool PokerMenuController::giveBack() {
  AudioHelper::playEffect("ok");
  releaseControl();
  for (const Button each : btnNodes) {
    button(each)->setHighlighted(false);
  }
  events.emit(PokerMenuEvent::WANT_RELEASE_CONTROL, std::nullopt);
  return true;
}

bool PokerMenuController::onKeypadConfirm() {
  AudioHelper::playEffect("ok");
  TouchTrigger::triggerTouchWithDelay(*button(btnNodes.at(selectedIndex_ - 1)));
  return true;
}

void PokerMenuController::onBtnTalkClicked() {
  events.emit(PokerMenuEvent::WANT_SHOW_TALK, std::nullopt);
  button(Talk)->setHighlighted(true);
}

// Releases the keypad before its event, where the other four choices leave it held.
void PokerMenuController::onBtnHangupClicked() {
  button(Hangup)->setHighlighted(true);
  releaseControl();
  events.emit(PokerMenuEvent::WANT_SHOW_HANGUP, std::nullopt);
}

void PokerMenuController::onBtnChangetableClicked() {
  events.emit(PokerMenuEvent::WANT_SHOW_CHANGETABLE, std::nullopt);
  button(Changetable)->setHighlighted(true);
}

void PokerMenuController::onBtnSetClicked() {
  events.emit(PokerMenuEvent::WANT_SHOW_SET, std::nullopt);
  button(Set)->setHighlighted(true);
}

void PokerMenuController::onBtnQuitClicked() {
  // The one event with a value: the table's state at the moment of the click.
  events.emit(PokerMenuEvent::WANT_SHOW_QUIT, tableModel_.getState());
  button(Quit)->setHighlighted(true);
}

}  // namespace vorla::ddz
