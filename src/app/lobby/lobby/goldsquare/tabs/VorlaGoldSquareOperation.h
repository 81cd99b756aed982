#pragma once

#include "app/lobby/lobby/goldsquare/GoldSquareTab.h"

namespace vorla {

/// What the player has posted and guessed.
class VorlaGoldSquareOperation : public GoldSquareTab {
public:
  void RequestList() const override;

protected:
  void OnCreate() override;
};

}  // namespace vorla
