#pragma once

#include <cstdint>
#include <optional>

namespace vorla::dz {

/// The amounts that the top-up box's slider stops at, from the table's minimum to its maximum in
/// steps of ten small blinds. Stops are worked out from their number, so a large range costs
/// nothing, and the keys step from the stop that the label shows.
class TopUpStops {
public:
  static constexpr double LOW = 7;
  static constexpr double HIGH = 93;

  /// No stops without both ends. A step below 1 counts as 1; a maximum below the minimum makes
  /// the minimum the one stop.
  TopUpStops(std::optional<std::int64_t> cost, std::optional<std::int64_t> costMax,
             std::optional<std::int64_t> smallBlind, std::int64_t remembered);

  bool HasStops() const { return _hasStops; }

  /// Intervals: there are one more stops than this.
  std::int64_t CellNum() const { return _cellNum; }
  std::int64_t StopAmount(std::int64_t stop) const;
  double StopPosition(std::int64_t stop) const;

  double SliderValue() const { return _slider; }
  std::int64_t ChosenAmount() const { return _chosen; }

  /// The stop that the slider's value falls on.
  std::int64_t StopAt(double value) const;

  /// A drag: the label follows the slider, which is not snapped.
  void OnSliderMoved(double value);

  /// The keys: one stop down or up from the one the label shows.
  void Previous();
  void Next();

private:
  void Choose(std::int64_t stop, bool upwards);
  std::int64_t CurrentStop() const { return _current.value_or(StopAt(_slider)); }

  bool _hasStops = false;
  std::int64_t _cost = 0;
  std::int64_t _costMax = 0;
  std::int64_t _step = 1;
  std::int64_t _cellNum = 0;
  double _slider = HIGH;
  std::int64_t _chosen = 0;
  std::optional<std::int64_t> _current;  ///< the stop the label shows, if it shows one
};

}  // namespace vorla::dz
