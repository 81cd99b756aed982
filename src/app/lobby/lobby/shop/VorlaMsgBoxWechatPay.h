#pragma once

#include "app/lobby/mainmgr/box/VorlaMsgBox.h"

namespace vorla {

/// Asks for a token payment, which proves that the player's WeChat account can take part in one.
class VorlaMsgBoxWechatPay : public VorlaMsgBox {
protected:
  void OnCreate() override;

private:
  void OnVerifyButtonClick();
};

}  // namespace vorla
