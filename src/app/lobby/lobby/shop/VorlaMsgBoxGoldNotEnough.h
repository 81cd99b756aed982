#pragma once

#include "app/lobby/mainmgr/box/VorlaMsgBox.h"

namespace vorla {

/// Sends a player who is short of gold to the shop or to the activities.
class VorlaMsgBoxGoldNotEnough : public VorlaMsgBox {
protected:
  void OnCreate() override;

private:
  void OnShopClick();
  void OnActivityClick();
};

}  // namespace vorla
