#include "app/minigames/fruit/VorlaMsgBoxFruitMachineMobile.h"

#include "app/minigames/MiniGameBoxes.h"
#include "engine/widget/Button.h"

namespace vorla {
namespace {

constexpr Seconds HOLD_DELAY = 0.2;
constexpr Seconds REPEAT_PERIOD = 0.1;
constexpr Seconds WATCHDOG_PERIOD = 0.1;
constexpr float UPRIGHT = -90;

}  // namespace

void VorlaMsgBoxFruitMachineMobile::OnCreate() {
  FruitMachineCore::OnCreate();
  for (int button = 1; button <= HELD_BUTTONS; ++button) {
    HeldButton(button)->onTouchPhase([this, button](TouchPhase phase) { OnHold(button, phase); });
  }
  _singleButton->setVisible(false);
}

void VorlaMsgBoxFruitMachineMobile::OnShow() {
  FruitMachineCore::OnShow();
  _closeLongPressSchedule = every(WATCHDOG_PERIOD, [this] { OnCloseLongPress(); });
}

void VorlaMsgBoxFruitMachineMobile::OnClose() {
  FruitMachineCore::OnClose();
  _closeLongPressSchedule.cancel();
  for (int button = 1; button <= HELD_BUTTONS; ++button) {
    StopRepeat(button);
  }
}

Handle<Button> VorlaMsgBoxFruitMachineMobile::HeldButton(int button) const {
  return button <= AREA_COUNT ? _selBettingList[button - 1] : _allButton;
}

/// Only a finger holds a button: the light that Left and Right put on the chosen area does not,
/// or a tap on that area would bet for as long as it stays chosen.
bool VorlaMsgBoxFruitMachineMobile::IsPressed(int button) const {
  return HeldButton(button)->state().pressed;
}

void VorlaMsgBoxFruitMachineMobile::Unit(int button) {
  if (button <= AREA_COUNT) {
    OnAddBetting();
  } else {
    OnAddEveryArea();
  }
}

void VorlaMsgBoxFruitMachineMobile::OnHold(int button, TouchPhase phase) {
  if (!CanPlay()) return;
  switch (phase) {
    case TouchPhase::Began:
      if (button <= AREA_COUNT) _selBettingIndex = button;
      Unit(button);
      after(HOLD_DELAY, [this, button] { OnRepeat(button); });
      return;
    case TouchPhase::Ended:
    case TouchPhase::Cancelled: return StopRepeat(button);
    case TouchPhase::Moved: return;
  }
}

void VorlaMsgBoxFruitMachineMobile::OnRepeat(int button) {
  if (!IsPressed(button) || _handles[button - 1].active()) return;
  _handles[button - 1] = every(REPEAT_PERIOD, [this, button] {
    if (CanPlay()) Unit(button);
  });
}

void VorlaMsgBoxFruitMachineMobile::StopRepeat(int button) {
  _handles[button - 1].cancel();
}

void VorlaMsgBoxFruitMachineMobile::OnCloseLongPress() {
  for (int button = 1; button <= HELD_BUTTONS; ++button) {
    if (IsPressed(button)) return;
  }
  for (int button = 1; button <= HELD_BUTTONS; ++button) {
    StopRepeat(button);
  }
}

void VorlaMsgBoxFruitMachineMobile::OnKeypadUp() {
  if (CanPlay()) OnAddEveryArea();
}

void VorlaMsgBoxFruitMachineMobile::OnKeypadDown() {
  // As on a television: one unit on the chosen area.
  OnAreaClick(_selBettingIndex);
}

void VorlaMsgBoxFruitMachineMobile::OnMenuClick() {
  if (CanPlay()) OpenOwn(BOX_TYPE::MB_FRUIT_MACHINE_HELP);
}

void VorlaMsgBoxFruitMachineMobile::Turn(VorlaMsgBox& box) {
  box.setRotation(UPRIGHT);
}

/// A held button asks every tenth of a second; one box of each kind is enough.
void VorlaMsgBoxFruitMachineMobile::OpenBetRefusal(BoxKey<> key) {
  if (!MsgBoxMgr().isMessageBox(key)) OpenOwn(key);
}

}  // namespace vorla
