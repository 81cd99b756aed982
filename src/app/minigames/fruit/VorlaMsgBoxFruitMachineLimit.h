#pragma once

#include "app/lobby/mainmgr/box/VorlaMsgBox.h"

namespace vorla {

/// Tells a player who has never paid that the machine opens with a first top-up.
class VorlaMsgBoxFruitMachineLimit : public VorlaMsgBox {
protected:
  void OnCreate() override;
};

}  // namespace vorla
