#pragma once

#include "app/lobby/mainmgr/box/VorlaMsgBox.h"

namespace vorla {

struct LogoutSummary;

/// Asks whether the player really wants to leave, and shows what they have won and would miss.
class VorlaMsgBoxLogout : public VorlaMsgBox {
protected:
  void OnCreate() override;
  void OnShow() override;

private:
  void ShowStatistics(const LogoutSummary& summary) const;
  void ShowFreeDraws(const std::string& text) const;

  Handle<Node> _layout;
};

}  // namespace vorla
