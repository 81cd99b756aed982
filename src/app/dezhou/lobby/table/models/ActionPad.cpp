/*
 * Turns one turn's buttons into the state of an arrow-key pad. The constructor picks the acting
 * buttons and the first amount; Up and Down then move _raiseChips, and the centre button sends
 * whatever amount is shown. Key events only change the multiplier, so a key press must be counted
 * before the click that it should scale.
 */
#include "app/dezhou/lobby/table/models/ActionPad.h"

#include <algorithm>

namespace vorla::dz {

const char* PadTypeText(PadType type) {
  switch (type) {
    case PadType::Call: return "跟注";
    case PadType::Raise: return "加注";
    case PadType::Check: return "让牌";
    case PadType::Allin: return "ALLIN";
    case PadType::Cap: return "上限";
  }
  return "";
}

ActionPad::ActionPad(const TurnButtonsDZ& buttons) : _buttons(buttons) {
  // Each step may override the texts of the one before.
  if (_buttons.call.is_visible) {
    Enable(Button::Center, true);
    Enable(Button::Right, true);
    _shownAmount = _buttons.call.num;
    _type = PadType::Call;
    _callChips = _buttons.call.num;
    _rightTitle = PadType::Call;
  }
  if (_buttons.raise.is_visible) Enable(Button::Up, true);
  if (_buttons.allin.is_visible) {
    Enable(Button::Center, true);
    // A call beside the all-in keeps the centre on calling: call 200 with all-in 5000 shows 200,
    // while the all-in alone shows 5000.
    if (_buttons.call.is_visible) {
      _shownAmount = _buttons.call.num;
      _type = PadType::Call;
    } else {
      _shownAmount = _buttons.allin.num;
      _type = PadType::Allin;
    }
  }
  if (_buttons.check.is_visible) {
    Enable(Button::Right, true);
    Enable(Button::Center, true);
    _shownAmount = 0;
    _type = PadType::Check;
    _rightTitle = PadType::Check;
  }
  if (_buttons.fold.is_visible) Enable(Button::Left, true);
}

bool ActionPad::OnUpClick() {
  if (!IsEnabled(Button::Up)) return false;
  // The ceiling is the current maximum bet where there is one, else the whole stack.
  const std::int64_t cap = _buttons.cur_max_bet.value_or(_buttons.allin.num);
  _raiseChips += Step();
  bool top = false;
  if (_callChips + _raiseChips < cap) {
    _shownAmount = _callChips + _raiseChips;
    _type = PadType::Raise;
  } else {
    // The overshoot is cut off so that Down steps from the ceiling itself. With call 200, step 400
    // and ceiling 900, the second Up sets the raise to 700, and the next Down shows 200 + 300 =
    // 500.
    _raiseChips = cap - _callChips;
    _shownAmount = cap;
    _type = _buttons.cur_max_bet ? PadType::Cap : PadType::Allin;
    // With Up disabled, further presses return false and do not report the top again.
    Enable(Button::Up, false);
    top = true;
  }
  Enable(Button::Down, true);
  return top;
}

void ActionPad::OnDownClick() {
  if (!IsEnabled(Button::Down)) return;
  _raiseChips = std::max<std::int64_t>(_raiseChips - Step(), 0);
  if (_raiseChips > 0) {
    _shownAmount = _callChips + _raiseChips;
    _type = PadType::Raise;
  } else {
    _shownAmount = _callChips;
    _type = _callChips > 0 ? PadType::Call : PadType::Check;
    Enable(Button::Down, false);
  }
  if (_callChips + _raiseChips < _buttons.allin.num) Enable(Button::Up, true);
}

std::int64_t ActionPad::RightAction() const {
  return _rightTitle == PadType::Call ? _callChips : _buttons.check.num;
}

void ActionPad::OnKeyDown() {
  ++_onKeyDownNum;
  // The first five counts give 1, the sixth gives 2 and the tenth 6.
  _times = _onKeyDownNum <= 4 ? 1 : _onKeyDownNum - 4;
}

void ActionPad::OnKeyReleased() {
  _onKeyDownNum = 0;
  _times = 1;
}

}  // namespace vorla::dz
