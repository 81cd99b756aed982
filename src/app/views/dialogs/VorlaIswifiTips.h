#pragma once

#include "app/views/dialogs/StartupDialog.h"

namespace vorla {

/// Asks a phone's player off Wi-Fi whether to download anyway. Either answer closes it.
class VorlaIswifiTips : public StartupDialog {
public:
  VorlaIswifiTips(std::function<void()> onOk, std::function<void()> onStop)
      : StartupDialog("csb_vl_is_wifi_tip.csb"),
        _onOk(std::move(onOk)),
        _onStop(std::move(onStop)) {}

  /// Whether a download must be asked for first.
  static bool IsDue();

protected:
  void OnCreate() override;

private:
  void Answer(const std::function<void()>& action);

  std::function<void()> _onOk;
  std::function<void()> _onStop;
};

}  // namespace vorla
