#pragma once

#include <string_view>

#include "engine/core/events/Signal.h"

namespace vorla::host {

/// Plays one video at a time over the whole screen.
class VideoPlayer {
public:
  virtual ~VideoPlayer() = default;

  virtual void play(std::string_view url) = 0;
  virtual void stop() = 0;

  /// The video has ended, or could not be played.
  Signal<> completed;
};

}  // namespace vorla::host
