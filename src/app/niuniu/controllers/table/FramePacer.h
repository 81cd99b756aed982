#pragma once

#include <cstdint>
#include <functional>

namespace vorla {
class Node;
}  // namespace vorla

namespace vorla::nn {

/// Lets a costly step run at most once a frame. Asked for again within the frame, it runs once more
/// at the start of the next, and only the latest of the steps asked for meanwhile runs: a burst of
/// pushes that each would redraw the table costs one redrawing a frame, and shows the latest.
class FramePacer {
public:
  FramePacer(Node& owner, int tag) : _owner(owner), _tag(tag) {}

  void request(std::function<void()> step);
  /// Runs the step that waits, if one does, now.
  void flush();
  /// Forgets the step that waits.
  void cancel();
  bool waiting() const { return static_cast<bool>(_waiting); }

private:
  Node& _owner;
  int _tag;
  std::int64_t _ranIn = -1;
  std::function<void()> _waiting;
};

}  // namespace vorla::nn
