#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace vorla {

/// The native bridge's way back: it turns what the host reports into hall events, user data and
/// commands. It lives under the root, so its waits survive a change of module.
class NativeCallbacks : public Node {
protected:
  void OnCreate() override;

private:
  void OnPayCallBack();
};

}  // namespace vorla
