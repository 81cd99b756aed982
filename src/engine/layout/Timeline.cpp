/*
 * Steps a set of tracks through a frame range, one frame for each advance while playing. Starting
 * a play rewinds through pauseAt, and rest looks ahead in the tracks for the next frame that
 * matters.
 */
#include "engine/layout/Timeline.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace vorla {
namespace {

constexpr Seconds REST_WHILE_PAUSED = 3600;

}  // namespace

Timeline::Timeline(std::vector<Track> tracks, int length, Clips clips)
    : _tracks(std::move(tracks)), _length(length), _clips(std::move(clips)) {
  show(0);
}

void Timeline::play(FrameRange range, bool loop) {
  pauseAt(range.from);
  _range = {range.from, std::max(range.from, range.to)};
  _loops = loop;
  _playing = true;
}

void Timeline::playClip(const std::string& name, bool loop) {
  const auto clip = _clips.find(name);
  expect(clip != _clips.end(), "the timeline has no clip \"" + name + "\"");
  play(clip->second, loop);
}

void Timeline::pauseAt(int frame) {
  pause();
  // Makes the tracks set their values anew, even where code has changed the node since.
  std::ranges::for_each(_tracks, &Track::forgetShown);
  show(frame);
}

std::optional<Seconds> Timeline::advance(ActionTarget /*target*/, Seconds /*time*/) {
  if (!_playing) return std::nullopt;
  // In a looping range from 0 to 3 the frames run 0, 1, 2, 0: the last frame gives way to the
  // first.
  if (_frame + 1 < _range.to) {
    show(_frame + 1);
  } else if (_loops) {
    show(_range.from);
  } else {
    show(_range.to);
    // Paused before the handler runs, so that the handler can start another play. It is called
    // through a copy, since it may replace _onEnd.
    pause();
    if (const auto handler = _onEnd) guarded(handler);
  }
  return std::nullopt;
}

Seconds Timeline::rest() const {
  if (!_playing) return REST_WHILE_PAUSED;
  // The end of the range caps the wait, also when a track answers FOR_EVER.
  int wake = _range.to;
  for (const auto& track : _tracks) {
    wake = std::min(wake, track.nextChange(_frame));
  }
  return (wake - _frame) * FRAME_TIME;
}

void Timeline::show(int frame) {
  _frame = frame;
  for (auto& track : _tracks) {
    track.show(frame);
  }
}

Timeline* timelineOf(const Node& layout) {
  return dynamic_cast<Timeline*>(layout.actionByTag(TIMELINE_TAG));
}

}  // namespace vorla
