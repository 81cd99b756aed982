#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace vorla {

/// Turns what the hall server says about a contest's progress, a payment or a new level into boxes.
class VorlaMainLogic : public Node {
protected:
  void OnCreate() override;

private:
  void ListenForEndsOfPlay();

  /// Leaves the player a moment at the table, then changes to the lobby and does `next`.
  void ReturnToLobby(std::function<void()> next);
};

}  // namespace vorla
