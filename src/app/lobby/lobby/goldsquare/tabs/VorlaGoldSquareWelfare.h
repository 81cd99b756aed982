#pragma once

#include "app/lobby/lobby/goldsquare/GoldSquareTab.h"

namespace vorla {

/// The posts on the board.
class VorlaGoldSquareWelfare : public GoldSquareTab {
public:
  void RequestList() const override;

protected:
  void OnCreate() override;
};

}  // namespace vorla
