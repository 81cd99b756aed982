#pragma once

#include <functional>
#include <optional>

#include "app/lobby/mainmgr/box/BoxKey.h"
#include "engine/scene/Node.h"

namespace vorla {

/// Turns what the hall server says about a contest's progress, a payment or a new level into boxes.
class VorlaMainLogic : public Node {
protected:
  void OnCreate() override;

private:
  void ListenForEndsOfPlay();

  /// Leaves the player a moment at the table, then changes to the lobby and does `next`, which
  /// may open `box` there. The lobby's pictures and the box's are decoded in the meantime.
  void ReturnToLobby(std::function<void()> next, std::optional<BoxType> box = std::nullopt);
};

}  // namespace vorla
