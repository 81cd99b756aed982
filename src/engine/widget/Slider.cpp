/*
 * Maps a finger's place along the width to a value, and sizes the bar and places the thumb to
 * match. Touches and code both go through setValue, which redraws before it runs the handler.
 */
#include "engine/widget/Slider.h"

#include <algorithm>

#include "engine/render/nodes/Sprite.h"

namespace vorla {
namespace {

/// A track is much thinner than a finger.
constexpr float TOUCH_MARGIN = 36;

}  // namespace

Slider::Slider(Look look) : _thumbPictures(std::move(look.thumb)) {
  _track = add<NineSlice>(look.track, look.insets);
  _bar = add<NineSlice>(look.bar, look.insets);
  _thumb = add<Sprite>(_thumbPictures.normal);
  _track->setAnchor({});
  _bar->setAnchor({});
  setTouchMargin(TOUCH_MARGIN);
  setSize(_track->size());
}

void Slider::setValue(float value) {
  _value = std::clamp(value, 0.0F, MAX_VALUE);
  placeParts();
  if (const auto handler = _onChange) handler(_value);
}

void Slider::onStateChange() {
  if (_thumb) _thumb->setPicture(_thumbPictures.in(state()));
}

void Slider::onOwnTouch(TouchPhase phase, const Touch& touch) {
  if (phase != TouchPhase::Began && phase != TouchPhase::Moved) return;
  // On a width of 300, x = 75 gives 25. A finger beyond either end gives 0 or 100.
  const float value = std::clamp(toLocal(touch.location).x / size().width, 0.0F, 1.0F) * MAX_VALUE;
  // setValue notifies even without a change, so a finger that rests or slides past an end is
  // filtered here.
  if (value != _value) setValue(value);
}

void Slider::placeParts() {
  const float filled = size().width * _value / MAX_VALUE;
  _track->setSize(size());
  _bar->setSize({filled, size().height});
  _thumb->setPosition({filled, size().center().y});
}

}  // namespace vorla
