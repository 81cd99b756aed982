#pragma once

#include <string>
#include <vector>

#include "app/lobby/mainmgr/module/Module.h"
#include "app/lobby/mainmgr/module/VorlaModuleLayer.h"

namespace vorla {

/// The base of a module: one full-screen stage of the hall, which shows one layer at a time. It
/// loads the module's sprite sheets, one a frame behind a loading layer, and releases them after.
class VorlaModuleMgr : public Node {
public:
  explicit VorlaModuleMgr(ModuleStart start = {});

  std::optional<MODULE> GetFromModuleType() const { return _fromModuleType; }
  Handle<VorlaModuleLayer> GetModuleLayer() const { return _currentModuleLayer; }

  /// Replaces the layer that shows.
  template <class Layer>
  Handle<Layer> ShowModuleLayer(Owned<Layer> layer) {
    Handle<Layer> handle(*layer);
    ReplaceLayer(std::move(layer));
    return handle;
  }

  /// The layer stays: the module decides what leaving means.
  void CloseModuleLayer() { OnChangeModule(); }

  /// A loading layer calls this every frame.
  void OnLoadingUpdate();

  /// What its game's registration says: its sprite sheets, when it was made without them, and
  /// whether it takes the keys itself. Before it enters the scene.
  void SetGameSheets(std::vector<std::string> plists);
  void SetTakesKeys(bool takesKeys) { _takesKeys = takesKeys; }

  /// The hall leaves the keys to it while no hall box shows.
  bool TakesKeys() const { return _takesKeys; }

protected:
  virtual void OnShow() {}
  virtual void OnClose() {}

  /// Shows the loading layer.
  virtual void OwnLoading();

  /// Called every frame once the sheets are in, until it shows a layer; without sheets, once.
  virtual void OnLoadingOver() = 0;
  virtual void OnChangeModule() = 0;

private:
  void onEnter() final;
  void onExit() final;
  void ReplaceLayer(Owned<VorlaModuleLayer> layer);

  std::vector<std::string> _plists;
  std::size_t _plistLoadIndex = 0;
  std::optional<MODULE> _fromModuleType;
  Handle<VorlaModuleLayer> _currentModuleLayer;
  bool _takesKeys = false;
};

}  // namespace vorla
