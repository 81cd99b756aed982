#pragma once

#include <string_view>

#include "app/lobby/mainmgr/box/TabBox.h"

namespace vorla {

/// The prize centre: tickets are exchanged for prizes, past exchanges are followed up, and the
/// delivery details are kept.
class VorlaMsgBoxPodium : public TabBox {
public:
  /// What it and its parts build from when it opens.
  static constexpr std::string_view LAYOUTS[] = {"csb_vl_podium.csb", "csb_vl_Award.csb",
                                                 "csb_vl_newbee_animation.csb", "csb_vl_Record.csb",
                                                 "csb_vl_Award_Cell.csb"};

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
