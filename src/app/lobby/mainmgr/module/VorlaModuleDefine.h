#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "app/lobby/mainmgr/module/VorlaModuleMgr.h"
#include "app/lobby/userdata/records/player/GameListEntry.h"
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

  /// A game that has a server of its own is told where that is.
  using GameCreator = std::function<Owned<VorlaModuleMgr>(const std::optional<EnterGameReply>&)>;

  /// The hall's own sheets; a game's come with its registration.
  static std::vector<std::string> GetPlistByModule(MODULE key);

  /// What a game's registration says of its module, whichever manager stands behind the key.
  struct Traits {
    std::vector<std::string> plists;
    bool takesKeys = false;
  };

  void Register(MODULE key, Creator creator) { _creators[key] = std::move(creator); }
  void Describe(MODULE key, Traits traits) { _traits[key] = std::move(traits); }
  bool IsRegistered(MODULE key) const { return _creators.contains(key); }
  Owned<VorlaModuleMgr> ModuleFactory(MODULE to, MODULE from, const ModuleExtra& extra) const;

  /// The server names a game by its class path, which only ever selects one of these. Dots and
  /// slashes are one: "src.app.x.Y" and "src/app/x/Y" select the same game.
  void RegisterGame(const std::string& classPath, GameCreator creator);
  bool IsGameRegistered(const std::string& classPath) const;

  /// Null for a class path that no game has registered.
  Owned<VorlaModuleMgr> GameFactory(const std::string& classPath,
                                    const std::optional<EnterGameReply>& server) const;

  /// The one spelling under which a class path is kept.
  static std::string ClassKey(std::string_view classPath);

private:
  std::map<std::string, GameCreator> _games;
  std::map<MODULE, Creator> _creators;
  std::map<MODULE, Traits> _traits;
};

inline Global<VorlaModuleDefine> G_VorlaModuleDefine{"G_VorlaModuleDefine"};

}  // namespace vorla
