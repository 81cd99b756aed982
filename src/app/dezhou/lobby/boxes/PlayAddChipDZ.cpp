/*
 * Lets the user pick a top-up amount by slider or by keys, and sends it on confirm. The chosen
 * stop lives in _stops; the slider and the label are views of it, refreshed after each change. The
 * table behind _delegate supplies the limits and remembers the amount and the automatic setting
 * for the next time the box opens.
 */
#include "app/dezhou/lobby/boxes/PlayAddChipDZ.h"

#include "app/dezhou/common/CommonDZ.h"
#include "app/dezhou/lobby/table/PlayLayerLobbyDZ.h"
#include "app/lobby/common/Formats.h"
#include "app/lobby/common/view/TouchTrigger.h"
#include "app/lobby/network/GameNetworker.h"
#include "engine/action/Actions.h"
#include "engine/render/text/Label.h"
#include "engine/widget/Slider.h"
#include "engine/widget/Widget.h"

namespace vorla::dz {

void PlayAddChipDZ::OnCreate() {
  _layout = AddLayout("dezhou/csb_dz_add_chip.csb");
  if (_delegate) _data = _delegate->Data().table;
  // Without a table the limits are those of a default TableInfoDZ, and the choice starts at its
  // maximum.
  const Chips remembered = _delegate ? _delegate->_autoAddChipNum : _data.cost_max;
  _stops.emplace(_data.cost, _data.cost_max, _data.small_blind, remembered);
  _layout->find<Label>("AtlasLabel_min")->setText(GetConversionAmount(_data.cost));
  _layout->find<Label>("AtlasLabel_max")->setText(GetConversionAmount(_data.cost_max));
  _tick = _layout->find("Sprite_addicon");
  _tick->setVisible(_delegate && _delegate->_isAutoAddChips);
  _slider = _layout->find<Slider>("Slider_chips");
  // The slider is set before its handler is attached, so this first value is not taken for a move
  // by the user.
  _slider->setValue(static_cast<float>(_stops->SliderValue()));
  _slider->onChange([this](float value) {
    if (_moving) return;
    _stops->OnSliderMoved(value);
    ShowChosen();
  });
  _layout->find<Widget>("Button_addtip")->onClick([this] { OnTickClick(); });
  _layout->find<Widget>("Button_confirm")->onClick([this] { OnConfirmClick(); });
  BindCloseButton(*_layout, "Button_back");
  ShowChosen();
  ShowRow();
}

void PlayAddChipDZ::ShowChosen() {
  _layout->find<Label>("AtlasLabel_chips")->setText(GetConversionAmount(_stops->ChosenAmount()));
}

void PlayAddChipDZ::ShowRow() {
  _layout->find("Sprite_addtip_sel")->setVisible(_selectedIndex == 1);
  _layout->find("Sprite_confirm_sel")->setVisible(_selectedIndex == 2);
}

// Shows the button pressed for 0.1 seconds. Stopping the earlier timer gives a quick second press
// its full time, and the handle is tested because the button may be gone when the timer ends.
void PlayAddChipDZ::Light(const char* button) {
  auto widget = _layout->find<Widget>(button);
  widget->setSelected(true);
  widget->stopAllActions();
  widget->runAction(act::sequence(act::delay(0.1), act::call([widget] {
                                    if (widget) widget->setSelected(false);
                                  })));
}

void PlayAddChipDZ::OnKeypadLeft() {
  Step("Button_sub", &TopUpStops::Previous);
}

void PlayAddChipDZ::OnKeypadRight() {
  Step("Button_add", &TopUpStops::Next);
}

void PlayAddChipDZ::Step(const char* button, void (TopUpStops::*step)()) {
  Light(button);
  ((*_stops).*step)();
  // While _moving is set the slider's handler returns at once, so the stop just stepped to is not
  // worked out again from the slider's value.
  _moving = true;
  _slider->setValue(static_cast<float>(_stops->SliderValue()));
  _moving = false;
  ShowChosen();
}

void PlayAddChipDZ::OnKeypadUp() {
  // There are two rows, so up and down do the same thing: 1 becomes 2 and 2 becomes 1.
  _selectedIndex = _selectedIndex == 1 ? 2 : 1;
  ShowRow();
}

void PlayAddChipDZ::OnKeypadDown() {
  OnKeypadUp();
}

void PlayAddChipDZ::OnKeypadConfirm() {
  TouchTrigger::triggerTouchWithDelay(
      *_layout->find(_selectedIndex == 1 ? "Button_addtip" : "Button_confirm"));
}

void PlayAddChipDZ::OnTickClick() {
  _selectedIndex = 1;
  ShowRow();
  // The tick's visibility is the setting itself; confirm reads it from there. The table gets it at
  // once, even if the box is then closed without confirming.
  _tick->setVisible(!_tick->isVisible());
  if (_delegate) _delegate->_isAutoAddChips = _tick->isVisible();
}

void PlayAddChipDZ::OnConfirmClick() {
  _selectedIndex = 2;
  ShowRow();
  const bool automatic = _tick->isVisible();
  // The amount is remembered only for automatic top-ups. With a maximum of 1000 and 400 chosen,
  // 400 is sent either way, but without the tick 1000 is stored and the next box starts there.
  if (_delegate) _delegate->_autoAddChipNum = automatic ? _stops->ChosenAmount() : _data.cost_max;
  G_GameNetworker->SendMsg(VorlaCommand::DZ_ADD_CHIP,
                           Json::object({{"num", _stops->ChosenAmount()},
                                         {"is_set_default_buy_bet", automatic ? 1 : 0}}));
  Close();
}

}  // namespace vorla::dz
