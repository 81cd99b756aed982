/*
 * Works out one turn's phone buttons and answers each press with what to send, leaving the sending
 * to the caller. An ordinary raise takes two presses: the first asks for the slider, the second
 * sends _raiseLabel, which the slider may have moved in between. The slider's stops derive from
 * the call, raise and ceiling amounts, which stay fixed after construction.
 */
#include "app/dezhou/lobby/table/models/PhoneActions.h"

#include <algorithm>
#include <cmath>

namespace vorla::dz {

PhoneActions::PhoneActions(const TurnButtonsDZ& buttons) {
  _isCurMaxBet = buttons.cur_max_bet.has_value();
  // Despite the name this is the ceiling of the bet: the current maximum bet if there is one, else
  // the stack.
  _allinChips = buttons.cur_max_bet.value_or(buttons.allin.num);
  _callChips = std::max<std::int64_t>(buttons.call.num, 0);
  // A raise of 0 or less makes SliderWorks false, which keeps StopCount from dividing by zero.
  _raiseChips = std::max<std::int64_t>(buttons.raise.num, 0);

  if (buttons.raise.is_visible) {
    // Strictly greater, because at equality there is nothing left to choose: raise 400 plus call
    // 200 under a ceiling of 600 goes straight to the top face.
    if (_allinChips > _raiseChips + _callChips) {
      _raiseLabel = _raiseChips + _callChips;
      _face = RaiseFace::Raise;
    } else {
      ShowTop();
    }
  }
  // The all-in alone: unless a check is offered beside it, the raise button bets the stack.
  if (buttons.allin.is_visible && !buttons.call.is_visible && !buttons.check.is_visible) {
    ShowTop();
  }
  // The call button calls, else checks; with neither offered it shows the check word greyed.
  _callShowsCheck = !buttons.call.is_visible || buttons.check.is_visible;
  _callEnabled = buttons.call.is_visible || buttons.check.is_visible;
  _foldEnabled = buttons.fold.is_visible;

  // Counts only the offers taken, so hidden ones leave no gap: if just the second and fourth are
  // visible, they fill slots 0 and 1.
  std::size_t filled = 0;
  for (const QuickBetDZ& offer : buttons.quick_bet) {
    if (filled == _quickBets.size()) break;
    if (!offer.is_visible) continue;
    QuickBet& bet = _quickBets[filled++];
    bet.amount = offer.num;
    bet.name = offer.name;
    bet.bigBlindPicture = offer.IsBigBlinds();
    bet.timesSign = bet.bigBlindPicture || offer.name.find('/') == std::string::npos;
    bet.enabled = offer.is_enable && offer.num > 0;
  }
}

void PhoneActions::ShowTop() {
  _raiseLabel = _allinChips;
  _face = _isCurMaxBet ? RaiseFace::Cap : RaiseFace::Allin;
}

PhoneActions::Press PhoneActions::OnMRaiseClick() {
  switch (_face) {
    // The label already holds the lowest raise plus the call, so a second press with the slider
    // untouched bets that.
    case RaiseFace::Raise: _face = RaiseFace::Amount; return {.openSlider = true};
    case RaiseFace::Allin: return {.send = _allinChips};
    case RaiseFace::Amount:
    case RaiseFace::Cap: return {.send = _raiseLabel};
    case RaiseFace::Nothing: break;
  }
  return {};
}

PhoneActions::Press PhoneActions::OnMCallClick() const {
  if (!_callEnabled) return {};
  return {.send = _callShowsCheck ? 0 : _callChips};
}

PhoneActions::Press PhoneActions::OnMFoldClick() const {
  if (!_foldEnabled) return {};
  // -1 means a fold, as 0 is already the check.
  return {.send = -1};
}

PhoneActions::Press PhoneActions::OnMRapidBetClick(int index) const {
  if (index < 1 || index > 3) return {};
  const QuickBet& bet = _quickBets[static_cast<std::size_t>(index - 1)];
  if (!bet.enabled || bet.amount <= 0) return {};
  return {.send = bet.amount};
}

std::int64_t PhoneActions::StopCount() const {
  if (!SliderWorks()) return 0;
  const std::int64_t rest = std::max<std::int64_t>(_allinChips - _raiseChips - _callChips, 0);
  // A remainder adds a stop, and the final 1 is the lowest raise itself. Raise 400, call 200 and
  // ceiling 1100 leave 500, so 1 + 1 + 1 = 3 stops: 600, 1000 and 1100.
  return rest / _raiseChips + (rest % _raiseChips != 0 ? 1 : 0) + 1;
}

std::int64_t PhoneActions::StopAmount(std::int64_t stop) const {
  const std::int64_t count = StopCount();
  if (count == 0) return 0;
  stop = std::clamp<std::int64_t>(stop, 1, count);
  if (stop == count) return _allinChips;
  if (stop == 1) return std::min(_raiseChips + _callChips, _allinChips);
  // Below the last stop this stays under the stack, so it cannot overflow.
  return _raiseChips * stop + _callChips;
}

double PhoneActions::StopPercent(std::int64_t stop) const {
  const std::int64_t count = StopCount();
  if (count == 0) return 0;
  return stop >= count ? 100.0 : static_cast<double>(stop) * 100.0 / static_cast<double>(count);
}

void PhoneActions::ChipsSliderValue(double percent) {
  const std::int64_t count = StopCount();
  if (count == 0) return;
  percent = std::clamp(percent, 0.0, 100.0);
  // Rounds up to a stop: with three stops, 50 percent gives ceil(1.5) = 2. At 0 percent the result
  // is 0, which the clamp lifts to stop 1.
  auto stop = static_cast<std::int64_t>(std::ceil(percent * static_cast<double>(count) / 100.0));
  stop = std::clamp<std::int64_t>(stop, 1, count);
  // The division may land a hair above a stop that is exactly at the percentage.
  if (stop > 1 && StopPercent(stop - 1) >= percent) --stop;
  _raiseLabel = StopAmount(stop);
  // The face follows the amount both ways, so sliding back from the ceiling returns it to Amount.
  if (_raiseLabel < _allinChips) {
    _face = RaiseFace::Amount;
  } else {
    _face = _isCurMaxBet ? RaiseFace::Cap : RaiseFace::Allin;
  }
}

}  // namespace vorla::dz
