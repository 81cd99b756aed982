#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace vorla::ddz {

/// Counts the player into a contest, runs the callback and goes.
class VorlaCountDownDDZ : public Node {
public:
  explicit VorlaCountDownDDZ(std::function<void()> callback) : _callback(std::move(callback)) {}

private:
  void OnCreate() override;
  void onEnter() override;
  void OnTimeCounterOver();

  std::function<void()> _callback;
};

}  // namespace vorla::ddz
