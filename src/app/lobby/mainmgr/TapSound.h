#pragma once

#include <cstdint>

#include "engine/scene/Node.h"

namespace vorla {

/// Answers a tap on a control as OK is answered, unless the control has made a
/// sound of its own.
class TapSound : public Node {
protected:
  void OnCreate() override;

private:
  std::int64_t _lastSoundFrame = -1;
};

}  // namespace vorla
