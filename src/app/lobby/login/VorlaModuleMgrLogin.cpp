/*
 * Plays the login music, shows the login layer once loading is over, and asks before the app is
 * ended. The choice of buttons passes unchanged from the ModuleExtra through the manager to the
 * layer.
 */
#include "app/lobby/login/VorlaModuleMgrLogin.h"

#include "app/lobby/login/VorlaModuleLayerLogin.h"
#include "app/lobby/mainmgr/VorlaMainMgr.h"
#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/lobby/mainmgr/module/VorlaModuleDefine.h"
#include "engine/audio/Audio.h"

namespace vorla {

void VorlaModuleMgrLogin::OnCreate() {
  G_Audio->playMusic("vl_bgMusic.mp3");
}

void VorlaModuleMgrLogin::OnLoadingOver() {
  ShowModuleLayer(create<VorlaModuleLayerLogin>(*this, _showButton));
}

void VorlaModuleMgrLogin::OnChangeModule() {
  // EndGame runs only from the left button.
  OpenBox(BOX_TYPE::MB_TWO_BUTTON,
          {.text = "确定退出吗？", .onLeft = [] { G_VorlaMainMgr->EndGame(); }});
}

void RegisterLogin() {
  G_VorlaModuleDefine->Register(MODULE::LOGIN, [](ModuleStart start, const ModuleExtra& extra) {
    return create<VorlaModuleMgrLogin>(std::move(start), extra.loginButtons);
  });
}

}  // namespace vorla
