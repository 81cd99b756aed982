#pragma once

#include "engine/scene/Node.h"

namespace vorla::ddz {

/// An on-screen remote control of seven buttons, for a device without one. Each button hands its
/// key to the running scene's keypad.
class VirtualKeypad : public Node {
protected:
  void OnCreate() override;
};

}  // namespace vorla::ddz
