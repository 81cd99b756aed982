#pragma once

#include "engine/scene/Node.h"

namespace vorla {

/// The scene for the rest of the run. Everything in it lives under the hall's root object.
class MainScene : public Node {
protected:
  void OnCreate() override;
};

}  // namespace vorla
