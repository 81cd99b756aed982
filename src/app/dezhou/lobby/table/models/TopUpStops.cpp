/*
 * Converts between slider values, stop numbers and amounts. The constructor fixes the range and
 * step; drags and keys then update the slider, the current stop and the chosen amount together.
 * Without both ends of the range, they change nothing and the remembered amount stays chosen.
 */
#include "app/dezhou/lobby/table/models/TopUpStops.h"

#include <algorithm>
#include <cmath>

namespace vorla::dz {

TopUpStops::TopUpStops(std::optional<std::int64_t> cost, std::optional<std::int64_t> costMax,
                       std::optional<std::int64_t> smallBlind, std::int64_t remembered)
    : _chosen(remembered) {
  if (!cost || !costMax) return;
  _hasStops = true;
  _cost = *cost;
  _costMax = std::max(*costMax, *cost);
  // Ten small blinds, and never a step that could not advance.
  const std::int64_t blind = smallBlind.value_or(0);
  // A blind too large to multiply by ten falls back to a step of 1, since signed overflow is
  // undefined.
  _step = smallBlind ? (blind > 0 && blind <= INT64_MAX / 10 ? blind * 10 : 1) : 1;
  // A range that is not a whole number of steps ends with one short interval.
  const std::int64_t range = _costMax - _cost;
  // From 1000 to 2600 in steps of 500 there are 3 + 1 = 4 intervals, the last only 100 wide.
  _cellNum = range / _step + (range % _step != 0 ? 1 : 0);

  std::optional<std::int64_t> found;
  // A remembered amount that is no stop remains chosen while the slider stays at HIGH, so the
  // first key steps from the last stop.
  if (remembered >= _cost && remembered <= _costMax) {
    const std::int64_t offset = remembered - _cost;
    if (offset % _step == 0) found = offset / _step + 1;
    if (!found && remembered == _costMax) found = _cellNum + 1;
  }
  if (found) {
    _current = found;
    _chosen = StopAmount(*found);
    _slider = std::max(StopPosition(*found) - 1, LOW);
    if (_slider >= HIGH - 1) _slider = HIGH;
  }
}

std::int64_t TopUpStops::StopAmount(std::int64_t stop) const {
  stop = std::clamp<std::int64_t>(stop, 1, _cellNum + 1);
  if (stop == _cellNum + 1) return _costMax;
  return _cost + _step * (stop - 1);
}

double TopUpStops::StopPosition(std::int64_t stop) const {
  // A single stop has no intervals to divide by.
  if (_cellNum == 0) return LOW;
  stop = std::clamp<std::int64_t>(stop, 1, _cellNum + 1);
  return LOW + (HIGH - LOW) * static_cast<double>(stop - 1) / static_cast<double>(_cellNum);
}

std::int64_t TopUpStops::StopAt(double value) const {
  if (value <= LOW) return 1;
  if (value >= HIGH) return _cellNum + 1;
  // The last stop whose position is not above the value.
  auto stop = static_cast<std::int64_t>(
                  std::floor((value - LOW) * static_cast<double>(_cellNum) / (HIGH - LOW))) +
              1;
  stop = std::clamp<std::int64_t>(stop, 1, _cellNum + 1);
  // Rounding in the division can land one stop too high; this steps back.
  while (stop > 1 && StopPosition(stop) > value)
    --stop;
  return stop;
}

void TopUpStops::OnSliderMoved(double value) {
  if (!_hasStops) return;
  _slider = std::clamp(value, LOW, HIGH);
  _current = StopAt(_slider);
  _chosen = StopAmount(*_current);
}

void TopUpStops::Previous() {
  if (!_hasStops) return;
  Choose(std::max<std::int64_t>(CurrentStop() - 1, 1), false);
}

void TopUpStops::Next() {
  if (!_hasStops) return;
  // Counts from the stored stop, because the constructor may place the slider just below its stop,
  // where StopAt would read the one before.
  Choose(std::min(CurrentStop() + 1, _cellNum + 1), true);
}

void TopUpStops::Choose(std::int64_t stop, bool upwards) {
  _current = stop;
  _chosen = StopAmount(stop);
  _slider = StopPosition(stop);
  if (upwards && _slider >= HIGH - 1) _slider = HIGH;
}

}  // namespace vorla::dz
