#pragma once

#include <functional>
#include <map>

#include "app/lobby/mainmgr/module/VorlaModuleMgr.h"
#include "engine/core/Global.h"

namespace vorla {

struct ContestRoom;

/// What a change of module hands to the next manager; each reads its own part.
struct ModuleExtra {
  LoginButtons loginButtons = LoginButtons::Shown;
  const ContestRoom* room = nullptr;  ///< valid only while the manager is being made
};

/// Which manager stands behind each module key. Every module registers its own.
class VorlaModuleDefine {
public:
  using Creator = std::function<Owned<VorlaModuleMgr>(ModuleStart, const ModuleExtra&)>;

  static std::vector<std::string> GetPlistByModule(MODULE key);

  void Register(MODULE key, Creator creator) { _creators[key] = std::move(creator); }
  bool IsRegistered(MODULE key) const { return _creators.contains(key); }
  Owned<VorlaModuleMgr> ModuleFactory(MODULE to, MODULE from, const ModuleExtra& extra) const;

private:
  std::map<MODULE, Creator> _creators;
};

inline Global<VorlaModuleDefine> G_VorlaModuleDefine{"G_VorlaModuleDefine"};

}  // namespace vorla
