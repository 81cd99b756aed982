/*
 * Turns a frame into a pair of key indices and a progress between them, and calls the setter only
 * when that sample differs from the last one shown.
 */
#include "engine/layout/Track.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Node.h"

namespace vorla {

Track::Track(Handle<Node> node, std::vector<Key> keys, Setter setter, bool reveals)
    : _node(std::move(node)),
      _keys(std::move(keys)),
      _setter(std::move(setter)),
      _reveals(reveals) {
  expect(!_keys.empty(), "a track needs a key");
}

void Track::show(int frame) {
  const auto now = sample(frame);
  if (!_node || std::exchange(_shown, now) == now) return;
  _setter(*_node, now.from, now.to, now.progress);
}

int Track::nextChange(int frame) const {
  const auto next = keysReached(frame);
  if (next == _keys.size() || !_node || (!_reveals && !_node->isShowing())) return FOR_EVER;
  // With eased keys at 0 and 30, frame 10 gives 11; if the second is a jump, it gives 30. Ahead of
  // the first key nothing moves, whatever its ease.
  return next > 0 && _keys[next].ease ? frame + 1 : _keys[next].frame;
}

std::size_t Track::keysReached(int frame) const {
  return static_cast<std::size_t>(std::ranges::upper_bound(_keys, frame, {}, &Key::frame) -
                                  _keys.begin());
}

Track::Sample Track::sample(int frame) const {
  const auto next = keysReached(frame);
  // Before the first key its value holds already.
  if (next == 0) return {};
  const auto last = next - 1;
  if (next == _keys.size() || !_keys[next].ease) return {last, last};

  const auto elapsed = static_cast<float>(frame - _keys[last].frame);
  const auto span = static_cast<float>(_keys[next].frame - _keys[last].frame);
  // Keys at 0 and 30 give frame 15 a share of 0.5, which the ease then bends.
  return {last, next, (*_keys[next].ease)(elapsed / span)};
}

}  // namespace vorla
