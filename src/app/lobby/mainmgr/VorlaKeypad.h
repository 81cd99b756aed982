#pragma once

#include <functional>

#include "app/lobby/common/KeyName.h"
#include "engine/scene/Node.h"

namespace vorla {

/// Hands the remote control's seven keys to its delegate, ahead of every other key listener.
class VorlaKeypad : public Node {
public:
  /// True when the key was handled, which keeps it from the other listeners.
  using Delegate = std::function<bool(KeyName)>;

  explicit VorlaKeypad(Delegate delegate) : _delegate(std::move(delegate)) {}

protected:
  void OnCreate() override;

private:
  Delegate _delegate;
};

}  // namespace vorla
