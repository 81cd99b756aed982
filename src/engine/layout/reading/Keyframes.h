#pragma once

#include <vector>

#include "engine/layout/Timeline.h"
#include "engine/layout/reading/Attributes.h"

namespace vorla {

/// Gathers the <animate> and <clip> elements of one layout into its timeline.
class Keyframes {
public:
  /// `node` has been placed already; `room` is what percentages are shares of.
  void readAnimation(const Element& animate, Node& node, Size room);
  void readClip(const Element& clip);

  /// Gives the root its timeline, if there is anything to play.
  void finish(Node& root, Attributes& attributes);

private:
  std::vector<Track> _tracks;
  Timeline::Clips _clips;
};

}  // namespace vorla
