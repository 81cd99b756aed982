#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "engine/action/Ease.h"
#include "engine/scene/Handle.h"

namespace vorla {

/// The keyframes of one property of one node.
class Track {
public:
  static constexpr int FOR_EVER = std::numeric_limits<int>::max();

  struct Key {
    int frame = 0;
    std::optional<Ease> ease;  ///< how the key is reached; none is a jump at its frame
  };

  /// Sets the property to the value that lies `progress` of the way from one key's to another's.
  using Setter = std::function<void(Node&, std::size_t from, std::size_t to, float progress)>;

  /// The keys ascend. `reveals` says that the property can make a hidden node show.
  Track(Handle<Node> node, std::vector<Key> keys, Setter setter, bool reveals);

  int lastFrame() const { return _keys.back().frame; }

  /// Leaves the node alone while the value stands still, so code may change it meanwhile.
  void show(int frame);
  void forgetShown() { _shown.reset(); }

  /// The first frame after this one that will look different.
  int nextChange(int frame) const;

private:
  struct Sample {
    std::size_t from = 0;
    std::size_t to = 0;
    float progress = 0;

    friend bool operator==(const Sample&, const Sample&) = default;
  };

  std::size_t keysReached(int frame) const;
  Sample sample(int frame) const;

  Handle<Node> _node;
  std::vector<Key> _keys;
  Setter _setter;
  bool _reveals;
  std::optional<Sample> _shown;
};

}  // namespace vorla
