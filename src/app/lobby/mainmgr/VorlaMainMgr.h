#pragma once

#include "app/lobby/common/KeyName.h"
#include "app/lobby/mainmgr/module/Module.h"
#include "engine/core/Global.h"
#include "engine/scene/Node.h"

namespace vorla {

class IVorlaBaseNode;
class VorlaModuleMgr;
class VorlaMsgBoxMgr;
class VorlaSwallowLayer;
struct ContestRoom;
struct ModuleExtra;

/// The hall's root: it holds the current module and the boxes over it, and routes keys to them.
class VorlaMainMgr : public Node {
public:
  ~VorlaMainMgr() override;

  Handle<VorlaMsgBoxMgr> GetMsgBoxMgr() const { return _msgBoxMgr; }
  Handle<VorlaSwallowLayer> GetSwallowLayer() const { return _swallowLayer; }
  Handle<VorlaModuleMgr> GetCurrentModuleMgr() const { return _currentModuleMgr; }

  /// The key of the last `ChangeModule`; `ChangeManager` leaves it as it is.
  MODULE GetCurrentModule() const { return _curModuleName; }

  /// Each closes every box and removes the current module before the next is built.
  void ChangeModule(MODULE to, MODULE from, LoginButtons loginButtons = LoginButtons::Shown);
  void ChangeModule(MODULE to, MODULE from, const ContestRoom& room);
  void ChangeManager(Owned<VorlaModuleMgr> manager);

  /// False while a game that takes the keys itself shows with no hall box over it.
  bool IsReceiveKeypad() const;

  /// The screen that gets keys; nothing while a reply is awaited.
  Handle<IVorlaBaseNode> GetTopNode() const;

  void EndGame();

protected:
  void OnCreate() override;
  void onEnter() override;

private:
  void ListenForNotices();
  void SwitchModule(MODULE to, MODULE from, const ModuleExtra& extra);
  void LeaveModule();
  void EnterModule(Owned<VorlaModuleMgr> manager);
  bool OnKeyClick(KeyName key) const;

  Handle<VorlaMsgBoxMgr> _msgBoxMgr;
  Handle<VorlaSwallowLayer> _swallowLayer;
  Handle<VorlaModuleMgr> _currentModuleMgr;
  MODULE _curModuleName = MODULE::MAIN;
};

inline Global<VorlaMainMgr> G_VorlaMainMgr{"G_VorlaMainMgr"};

}  // namespace vorla
