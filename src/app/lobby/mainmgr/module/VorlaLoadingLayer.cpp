/*
 * Plays two looping layouts and, once shown, calls the manager's OnLoadingUpdate every frame,
 * which is what moves the loading of the sheets forward and ends it.
 */
#include "app/lobby/mainmgr/module/VorlaLoadingLayer.h"

#include "app/lobby/common/Settings.h"
#include "app/lobby/mainmgr/module/VorlaModuleMgr.h"
#include "engine/render/text/Label.h"

namespace vorla {

void VorlaLoadingLayer::OnCreate() {
  AddLayout("csb_vl_loading_bg.csb", Playback::Loop);
  const auto layout = AddLayout("csb_vl_loading.csb", Playback::Loop);
  layout->find<Label>("Text_version")->setText("版本号:" + G_Settings->VORLA_VERSION);
}

void VorlaLoadingLayer::OnShow() {
  everyFrame([this] { _moduleMgr->OnLoadingUpdate(); });
}

}  // namespace vorla
