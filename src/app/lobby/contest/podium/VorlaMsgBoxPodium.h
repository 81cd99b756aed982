#pragma once

#include "app/lobby/mainmgr/box/TabBox.h"

namespace vorla {

/// The prize centre: tickets are exchanged for prizes, past exchanges are followed up, and the
/// delivery details are kept.
class VorlaMsgBoxPodium : public TabBox {
protected:
  void OnCreate() override;
  void OnShow() override;

private:
  void LinkLists(const Handle<Widget>& awards, const Handle<Widget>& records);
  void OnAddressClick();
  void ShowTickets() const;

  Handle<Widget> _awardButton;
  Handle<Widget> _recordButton;
  Handle<Widget> _addressButton;
};

}  // namespace vorla
