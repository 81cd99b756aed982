#pragma once

#include "app/lobby/mainmgr/box/VorlaMsgBox.h"

namespace vorla {

/// Says that a red envelope was exchanged. However it is left, the box with its code follows.
class VorlaMsgBoxBindingTips : public VorlaMsgBox {
public:
  VorlaMsgBoxBindingTips(std::string code, std::string name)
      : _code(std::move(code)), _prizeName(std::move(name)) {}

protected:
  void OnCreate() override;
  void OnShow() override;
  void OnKeypadBack() override { OnCloseNode(); }

private:
  void OnCloseNode();

  std::string _code;
  std::string _prizeName;
};

}  // namespace vorla
