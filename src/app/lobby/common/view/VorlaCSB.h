#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace vorla {

class Timeline;

enum class Playback { Once, Loop };

/// Loads a layout and plays its timeline, if it has one.
Owned<Node> CreateCSBNodeWithAnimation(std::string_view file, Playback playback = Playback::Once);

void PauseTimeLine(const Node& layout);

/// Plays again from the first frame. Null for a layout without a timeline.
Timeline* ResumeTimeline(const Node& layout, Playback playback = Playback::Once);

}  // namespace vorla
