/*
 * Takes touches from its construction on and hands closing to the manager, whose OnChangeModule
 * decides what follows.
 */
#include "app/lobby/mainmgr/module/VorlaModuleLayer.h"

#include "app/lobby/mainmgr/module/VorlaModuleMgr.h"

namespace vorla {

VorlaModuleLayer::VorlaModuleLayer(VorlaModuleMgr& moduleMgr) : _moduleMgr(moduleMgr) {
  ListenForTouches();
}

void VorlaModuleLayer::Close() {
  _moduleMgr->CloseModuleLayer();
}

}  // namespace vorla
