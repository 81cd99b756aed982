/*
 * Decides whether to ask about a download off Wi-Fi, and passes the answer on.
 */
#include "app/views/dialogs/VorlaIswifiTips.h"

#include "app/lobby/common/Settings.h"
#include "app/lobby/mainmgr/native/VorlaNativeBridge.h"

namespace vorla {

// A TV is never asked, whatever its connection.
bool VorlaIswifiTips::IsDue() {
  return !G_Settings->IsTv() && !VorlaNativeBridge::isWifi();
}

void VorlaIswifiTips::OnCreate() {
  StartupDialog::OnCreate();
  SetAction("Button_ok", [this] { Answer(_onOk); });
  SetAction("Button_stop", [this] { Answer(_onStop); });
  onTouch({.began = [](const Touch&) { return true; }});
}

// `action` refers to a member of this dialog, so it must run before the removal.
void VorlaIswifiTips::Answer(const std::function<void()>& action) {
  action();
  removeFromParent();
}

}  // namespace vorla
