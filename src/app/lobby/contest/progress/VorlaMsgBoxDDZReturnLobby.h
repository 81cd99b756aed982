#pragma once

#include "app/lobby/mainmgr/box/VorlaMsgBox.h"

namespace vorla {

/// A moment's notice of the next game, after which the table comes back.
class VorlaMsgBoxDDZReturnLobby : public VorlaMsgBox {
public:
  explicit VorlaMsgBoxDDZReturnLobby(bool isExtra) : _isExtra(isExtra) {}

protected:
  void OnCreate() override;
  void OnShow() override;
  bool IsShowAnimation() const override { return false; }

private:
  bool _isExtra;
};

}  // namespace vorla
