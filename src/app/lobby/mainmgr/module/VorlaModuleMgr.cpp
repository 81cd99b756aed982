/*
 * Runs a module from entering the scene to leaving it. onEnter either finishes loading at once or
 * puts up a loading layer, whose calls add the sheets until OnLoadingOver takes over, and onExit
 * removes the sheets again.
 */
#include "app/lobby/mainmgr/module/VorlaModuleMgr.h"

#include "app/lobby/mainmgr/module/VorlaLoadingLayer.h"
#include "engine/render/picture/PictureCache.h"
#include "engine/scene/Director.h"

namespace vorla {

VorlaModuleMgr::VorlaModuleMgr(ModuleStart start)
    : _plists(std::move(start.plists)), _fromModuleType(start.from) {
  setSize(DESIGN_RESOLUTION);
}

void VorlaModuleMgr::SetGameSheets(std::vector<std::string> plists) {
  expect(!isRunning(), "a module's sheets are set before it shows");
  // Sheets given at construction win; these only fill an empty list.
  if (_plists.empty()) _plists = std::move(plists);
}

void VorlaModuleMgr::onEnter() {
  G_Pictures->purgeBeforeDrawing();
  OnShow();
  if (_plists.empty()) {
    OnLoadingOver();
  } else {
    OwnLoading();
  }
}

void VorlaModuleMgr::onExit() {
  guarded([this] { OnClose(); });
  for (const std::string& sheet : _plists) {
    G_Pictures->removeSheet(sheet);
  }
}

void VorlaModuleMgr::OwnLoading() {
  ShowModuleLayer(create<VorlaLoadingLayer>(*this));
}

void VorlaModuleMgr::OnLoadingUpdate() {
  // With two sheets, the first two calls add indices 0 and 1, and the third is the first to reach
  // OnLoadingOver.
  if (_plistLoadIndex < _plists.size()) {
    G_Pictures->addSheet(_plists[_plistLoadIndex++]);
  } else {
    OnLoadingOver();
  }
}

void VorlaModuleMgr::ReplaceLayer(Owned<VorlaModuleLayer> layer) {
  removeIfPresent(_currentModuleLayer);
  const auto shown = _currentModuleLayer = *layer;
  addCentered(std::move(layer));
  // OnShow waits until the layer has been added as a child, and is skipped if the handle is empty
  // by then.
  if (shown) shown->OnShow();
}

}  // namespace vorla
