/*
 * Registers a minimal module under MODULE::DDZ and switches the running hall from the lobby to it,
 * so that the table's layout and scene components can be tested without a game.
 */
#include "support/BareTable.h"

#include "app/lobby/mainmgr/VorlaMainMgr.h"
#include "app/lobby/mainmgr/module/VorlaModuleDefine.h"
#include "engine/layout/Layout.h"

namespace vorla::test {
namespace {

class BareTableModule : public VorlaModuleMgr {
public:
  using VorlaModuleMgr::VorlaModuleMgr;

protected:
  void OnLoadingOver() override {
    const auto layer = ShowModuleLayer(create<VorlaModuleLayer>(*this));
    ddz::attachSceneComponents(layer);
    layer->addChild(loadLayout("ccb/PokerLayer"));
  }

  void OnClose() override { ddz::detachSceneComponents(); }
  void OnChangeModule() override {}
};

}  // namespace

Handle<Node> enterBareTable(Hall& hall) {
  G_VorlaModuleDefine->Register(MODULE::DDZ, [](ModuleStart start, const ModuleExtra&) {
    return create<BareTableModule>(std::move(start));
  });
  G_VorlaMainMgr->ChangeModule(MODULE::DDZ, MODULE::LOBBY);
  hall.advance();
  // The module keeps no handle to the layout, so it is reached through one of its children.
  return *showing("myplaceholder")->parent();
}

}  // namespace vorla::test
