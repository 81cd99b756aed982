#pragma once

#include "app/lobby/mainmgr/box/VorlaMsgBox.h"

namespace vorla {

/// How the fisherman is played.
class VorlaMsgBoxFishermanMenu : public VorlaMsgBox {
protected:
  void OnCreate() override;
};

}  // namespace vorla
