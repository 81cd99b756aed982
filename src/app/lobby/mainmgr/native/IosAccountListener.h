#pragma once

#include "engine/scene/Node.h"

namespace vorla {

/// On iOS, accounts and purchases go through the host's login manager. This logs in on its
/// results, remembers the login for the next connection, and follows purchases up.
class IosAccountListener : public Node {
protected:
  void OnCreate() override;
};

}  // namespace vorla
