/*
 * Connects the lobby module to its screen: the layer is created once loading is over, and
 * OnChangeModule opens the logout box. RegisterLobby has to run before MODULE::LOBBY can be
 * created through the module table.
 */
#include "app/lobby/lobby/home/VorlaModuleMgrLobby.h"

#include "app/lobby/lobby/home/VorlaModuleLayerLobby.h"
#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/lobby/mainmgr/module/VorlaModuleDefine.h"

namespace vorla {

void VorlaModuleMgrLobby::OnLoadingOver() {
  ShowModuleLayer(create<VorlaModuleLayerLobby>(*this));
}

void VorlaModuleMgrLobby::OnChangeModule() {
  OpenBox(BOX_TYPE::MB_LOGOUT);
}

void RegisterLobby() {
  G_VorlaModuleDefine->Register(MODULE::LOBBY, [](ModuleStart start, const ModuleExtra&) {
    return create<VorlaModuleMgrLobby>(std::move(start));
  });
}

}  // namespace vorla
