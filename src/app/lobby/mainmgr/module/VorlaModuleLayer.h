#pragma once

#include "app/lobby/mainmgr/IVorlaBaseNode.h"

namespace vorla {

class VorlaModuleMgr;

/// The base of a module's full-screen layer. No touch falls through it.
class VorlaModuleLayer : public IVorlaBaseNode {
public:
  explicit VorlaModuleLayer(VorlaModuleMgr& moduleMgr);

  Handle<VorlaModuleMgr> GetModuleMgr() const { return _moduleMgr; }

  /// Asks the manager what leaving means; the layer itself stays.
  void Close() override;

protected:
  virtual void OnShow() {}

  /// Runs when the layer leaves the scene.
  virtual void OnClose() {}

  Handle<VorlaModuleMgr> _moduleMgr;

private:
  friend class VorlaModuleMgr;

  void onExit() final { OnClose(); }
};

}  // namespace vorla
