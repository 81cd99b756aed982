#pragma once

#include "app/lobby/mainmgr/box/VorlaMsgBox.h"

namespace vorla {

/// Shows a red envelope's code, and takes it to WeChat.
class VorlaMsgBoxWechatExplain : public VorlaMsgBox {
public:
  explicit VorlaMsgBoxWechatExplain(std::string code) : _code(std::move(code)) {}

protected:
  void OnCreate() override;
  void OnKeypadConfirm() override { OnCopyClick(); }
  void OnKeypadBack() override;

private:
  void OnCopyClick() const;

  std::string _code;
};

}  // namespace vorla
