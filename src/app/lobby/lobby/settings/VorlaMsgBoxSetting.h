#pragma once

#include "app/lobby/mainmgr/box/TabBox.h"

namespace vorla {

class VorlaMsgBoxSettingSystem;

/// The settings: an account tab and a system tab, each built anew when it is chosen.
class VorlaMsgBoxSetting : public TabBox {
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
