#pragma once

#include "app/lobby/mainmgr/module/VorlaModuleMgr.h"

namespace vorla {

/// The first module, and the one to which a change of account returns.
class VorlaModuleMgrLogin : public VorlaModuleMgr {
public:
  VorlaModuleMgrLogin(ModuleStart start, LoginButtons buttons)
      : VorlaModuleMgr(std::move(start)), _showButton(buttons) {}

protected:
  void OnCreate() override;
  void OnLoadingOver() override;
  void OnChangeModule() override;

private:
  LoginButtons _showButton;
};

void RegisterLogin();

}  // namespace vorla
