#pragma once

#include "app/lobby/mainmgr/box/VorlaMsgBox.h"

namespace vorla {

/// The machine's rules, upright on a phone.
class VorlaMsgBoxFruitMachineHelp : public VorlaMsgBox {
protected:
  void OnCreate() override;
};

}  // namespace vorla
