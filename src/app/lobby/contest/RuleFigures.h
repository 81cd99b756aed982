#pragma once

#include "engine/scene/Node.h"

namespace vorla {

struct RuleFigures {
  int remaining = 0;  ///< the players with whom the elimination ends
  int hands = 0;      ///< of the stage with a fixed number
};

/// Fills in whichever of the figures this panel of rules mentions.
void ShowRuleFigures(const Node& panel, RuleFigures figures);

}  // namespace vorla
