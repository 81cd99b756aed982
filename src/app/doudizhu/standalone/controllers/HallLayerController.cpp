/*
 * Runs the stand-alone hall's layer and its menu bar with touch and keypad. The layer moves a
 * highlight between two buttons, while `HallMenuController` does the same along the menu and takes
 * the keypad for itself between `takeControl()` and `releaseControl()`. Confirming triggers a
 * touch on the highlighted button, so keys and fingers share the click handlers, which emit
 * signals for the owner to act on. `loadUIComponents()` has to run after `OnCreate()` and before
 * the layer first takes focus.
 */
#include "app/doudizhu/standalone/controllers/HallLayerController.h"

#include "app/doudizhu/components/SceneComponents.h"
#include "app/doudizhu/helpers/AudioHelper.h"
#include "app/doudizhu/models/PlayerDetailModel.h"
#include "app/lobby/common/view/TouchTrigger.h"
#include "engine/layout/Layout.h"
#include "engine/render/text/Label.h"
#include "engine/scene/Director.h"

namespace vorla::ddz {
namespace {

// The position decides the button: index 0 belongs to `btnMenu1` and index 10 to `btnMenu11`.
// Moving, adding or removing an entry needs the same change in the layout.
constexpr std::array MENU_EVENTS{
    HallMenuEvent::WANT_SHOW_PERSONAL_DETAIL,
    HallMenuEvent::WANT_SHOW_MAIL,
    HallMenuEvent::WANT_SHOW_GIFT,
    HallMenuEvent::WANT_SHOW_SHOP,
    HallMenuEvent::WANT_LUCKYDRAW,
    HallMenuEvent::WANT_GAMERANK,
    HallMenuEvent::WANT_ACTIVITYBAR,
    HallMenuEvent::WANT_LOGINREWARD,
    HallMenuEvent::WANT_SHOW_WEIHELPER,
    HallMenuEvent::WANT_SHOW_SETTING,
    HallMenuEvent::WANT_SHOW_TUTORIAL,
};

constexpr int CONTEST = 1;

}  // namespace

void PlayerDetailController::refresh() {
  _layout.find<Label>("labelNickname")->setText(G_PlayerDetailModel->nickname);
  const std::string& number = G_PlayerDetailModel->coolnum;
  // A number "123" shows as "ID 123"; an empty one blanks the label instead of leaving a bare
  // "ID".
  _layout.find<Label>("labelCoolnum")->setText(number.empty() ? "" : "ID " + number);
}

HallMenuController::HallMenuController(Node& layout) {
  for (std::size_t index = 0; index < MENU_EVENTS.size(); ++index) {
    auto button = layout.find<Widget>("btnMenu" + std::to_string(index + 1));
    button->onClick([this, index] {
      select(index);
      events.emit(MENU_EVENTS.at(index));
    });
    _buttons.push_back(button);
  }
}

void HallMenuController::takeControl() {
  // Asked for once per spell of control, so a repeated call just refreshes the highlight.
  if (!hasControl()) _keypad = acquireKeypad(*this);
  select(_selected);
}

void HallMenuController::releaseControl() {
  _keypad.cancel();
  for (const auto& button : _buttons) {
    button->setHighlighted(false);
  }
}

void HallMenuController::select(std::size_t index) {
  // The old highlight goes before the index changes, so two buttons are not lit at once. A touch
  // while the bar lacks the keypad still moves the selection, but lights nothing until
  // `takeControl()`.
  _buttons.at(_selected)->setHighlighted(false);
  _selected = index;
  if (hasControl()) _buttons.at(_selected)->setHighlighted(true);
}

bool HallMenuController::onKeypadLeft() {
  if (_selected > 0) select(_selected - 1);
  return true;
}

bool HallMenuController::onKeypadRight() {
  // Stops at the end without wrapping: with 11 buttons, index 10 stays, as 11 is not below 11.
  if (_selected + 1 < _buttons.size()) select(_selected + 1);
  return true;
}

bool HallMenuController::onKeypadConfirm() {
  AudioHelper::playEffect("ok");
  TouchTrigger::triggerTouchWithDelay(*_buttons.at(_selected));
  return true;
}

bool HallMenuController::onKeypadBack() {
  AudioHelper::playEffect("ok");
  // The keypad is given up before the owner hears of it, so the owner can take it back at once.
  // `_selected` is kept, and the next `takeControl()` lights the same button.
  releaseControl();
  events.emit(HallMenuEvent::WANT_RELEASE_CONTROL);
  return true;
}

void HallLayerController::OnCreate() {
  setSize(DESIGN_RESOLUTION);
  addChild(loadLayout("ccb/HallLayer"));
}

void HallLayerController::loadUIComponents() {
  // The menu and the detail controller look up their widgets in this node, so the layout must
  // already be loaded.
  _menu = std::make_unique<HallMenuController>(*this);
  playerDetailController_ = std::make_unique<PlayerDetailController>(*this);
  playerDetailController_->refresh();
  _buttons = {find<Widget>("btnMenu"), find<Widget>("btnContest")};
  _buttons[0]->onClick([this] { OnMenuClickedEvent.emit(); });
  _buttons[CONTEST]->onClick([this] { OnContestClickedEvent.emit(); });
}

void HallLayerController::regainFocus() {
  // Keeps a subscription that is still active; after `onExit()` cancelled it, a new one is taken.
  if (!_keypad.active()) _keypad = acquireKeypad(*this);
  focus(_focused);
}

void HallLayerController::focus(std::size_t index) {
  _buttons.at(_focused)->setHighlighted(false);
  _focused = index;
  _buttons.at(_focused)->setHighlighted(true);
}

bool HallLayerController::onKeypadLeft() {
  focus(0);
  return true;
}

bool HallLayerController::onKeypadRight() {
  focus(CONTEST);
  return true;
}

bool HallLayerController::onKeypadConfirm() {
  AudioHelper::playEffect("ok");
  TouchTrigger::triggerTouchWithDelay(*_buttons.at(_focused));
  return true;
}

bool HallLayerController::onKeypadMenu() {
  OnMenuClickedEvent.emit();
  return true;
}

}  // namespace vorla::ddz
