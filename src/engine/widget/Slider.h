#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/render/nodes/NineSlice.h"
#include "engine/widget/Widget.h"

namespace vorla {

class Sprite;

/// A value from 0 to 100 that a finger sets along the node's width. Turn it for an upright one.
class Slider : public Widget {
public:
  static constexpr float MAX_VALUE = 100;

  struct Look {
    std::string track;
    std::string bar;  ///< covers the track up to the thumb
    ByState<std::string> thumb;
    std::optional<Insets> insets = {};
  };

  explicit Slider(Look look);

  float value() const { return _value; }

  /// Runs the change handler, even when the value stays the same.
  void setValue(float value);
  void onChange(std::function<void(float)> handler) { _onChange = std::move(handler); }

protected:
  void onStateChange() override;
  void onResize() override { placeParts(); }
  void onOwnTouch(TouchPhase phase, const Touch& touch) override;
  bool keepsDrags() const override { return true; }

private:
  void placeParts();

  ByState<std::string> _thumbPictures;
  Handle<NineSlice> _track;
  Handle<NineSlice> _bar;
  Handle<Sprite> _thumb;
  std::function<void(float)> _onChange;
  float _value = 0;
};

}  // namespace vorla
