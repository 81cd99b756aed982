#pragma once

#include "app/lobby/mainmgr/module/VorlaModuleMgr.h"

namespace vorla {

/// The module of the hall's home screen. Leaving it means leaving the app.
class VorlaModuleMgrLobby : public VorlaModuleMgr {
public:
  using VorlaModuleMgr::VorlaModuleMgr;

protected:
  void OnLoadingOver() override;
  void OnChangeModule() override;
};

void RegisterLobby();

}  // namespace vorla
