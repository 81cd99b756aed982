#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/action/Action.h"
#include "engine/layout/Track.h"

namespace vorla {

inline constexpr int TIMELINE_TAG = 999;

struct FrameRange {
  int from = 0;
  int to = 0;
};

/// A layout's keyframes, at 60 frames a second. It stays on its node when it has played, so that it
/// can play again. Each way of playing shows its first frame at once.
class Timeline : public Action {
public:
  using Clips = std::map<std::string, FrameRange>;

  Timeline(std::vector<Track> tracks, int length, Clips clips = {});

  void play(bool loop = false) { play({0, _length}, loop); }
  void play(FrameRange range, bool loop = false);
  void playFrom(int frame) { play({frame, _length}); }
  void playClip(const std::string& name, bool loop = false);

  /// Plays again what was played last.
  void restart() { play(_range, _loops); }

  void pause() { _playing = false; }
  void pauseAt(int frame);

  /// Runs whenever a play that does not loop has shown its last frame.
  void onEnd(std::function<void()> handler) { _onEnd = std::move(handler); }

  bool isPlaying() const { return _playing; }
  int frame() const { return _frame; }
  int length() const { return _length; }

  std::optional<Seconds> advance(ActionTarget target, Seconds time) override;
  Seconds rest() const override;

private:
  void show(int frame);

  std::vector<Track> _tracks;
  int _length;
  Clips _clips;
  std::function<void()> _onEnd;
  FrameRange _range;
  int _frame = 0;
  bool _playing = false;
  bool _loops = false;
};

/// The timeline of a layout's root, or null. For use on the spot, never to store.
Timeline* timelineOf(const Node& layout);

}  // namespace vorla
