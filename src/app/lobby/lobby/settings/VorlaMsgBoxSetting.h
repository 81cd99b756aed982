#pragma once

#include <string_view>

#include "app/lobby/mainmgr/box/TabBox.h"

namespace vorla {

class VorlaMsgBoxSettingSystem;

/// The settings: an account tab and a system tab, each built anew when it is chosen.
class VorlaMsgBoxSetting : public TabBox {
public:
  /// What it and its parts build from when it opens.
  static constexpr std::string_view LAYOUTS[] = {"csb_vl_setting.csb",
                                                 "csb_vl_setting_account.csb"};

protected:
  void OnCreate() override;
  void OnHighlightButton(const Handle<Widget>& control) override;

private:
  void OnSelAccountClick();
  void OnSelSystemClick();

  Handle<Node> _pagePlace;
  Handle<Widget> _accountSelector;
  Handle<Widget> _systemSelector;
  Handle<VorlaMsgBoxSettingSystem> _systemTab;
};

}  // namespace vorla
