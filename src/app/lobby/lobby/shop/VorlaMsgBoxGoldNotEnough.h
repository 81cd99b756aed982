#pragma once

#include "app/lobby/mainmgr/box/VorlaMsgBox.h"

namespace vorla {

/// Sends a player who is short of gold to the shop or to the activities.
class VorlaMsgBoxGoldNotEnough : public VorlaMsgBox {
public:
  /// One at a time: every refusal for want of gold asks for one, and a server may send a burst.
  std::optional<Stacking> Stacks() const override { return Stacking{.most = 1}; }

protected:
  void OnCreate() override;

private:
  void OnShopClick();
  void OnActivityClick();
};

}  // namespace vorla
