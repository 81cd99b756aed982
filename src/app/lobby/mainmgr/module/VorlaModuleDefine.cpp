/*
 * Turns a module key or a class path into a new manager by looking up a creator that was
 * registered beforehand. Registering a key again replaces its creator, while a class path is first
 * brought to one spelling and must be unique.
 */
#include "app/lobby/mainmgr/module/VorlaModuleDefine.h"

#include <algorithm>

#include <fmt/core.h>

namespace vorla {

std::vector<std::string> VorlaModuleDefine::GetPlistByModule(MODULE key) {
  switch (key) {
    case MODULE::MAIN: return {"gx_loading.plist", "vl_hall_msgbox.plist", "ani-loading.plist"};
    default: return {};
  }
}

Owned<VorlaModuleMgr> VorlaModuleDefine::ModuleFactory(MODULE to, MODULE from,
                                                       const ModuleExtra& extra) const {
  if (!IsRegistered(to)) throw Fault(fmt::format("invalid module type: {}", static_cast<int>(to)));
  const auto traits = _traits.find(to);
  // Without a description the key gets the hall's own sheets, an empty list for keys other than
  // MAIN. With one, the described sheets take their place, even when there are none.
  if (traits == _traits.end()) return _creators.at(to)({GetPlistByModule(to), from}, extra);
  auto manager = _creators.at(to)({traits->second.plists, from}, extra);
  manager->SetTakesKeys(traits->second.takesKeys);
  return manager;
}

std::string VorlaModuleDefine::ClassKey(std::string_view classPath) {
  std::string key(classPath);
  std::ranges::replace(key, '/', '.');
  return key;
}

void VorlaModuleDefine::RegisterGame(const std::string& classPath, GameCreator creator) {
  // try_emplace leaves an existing entry alone, so "src/app/x/Y" after "src.app.x.Y" comes back
  // with added false and trips the check.
  const auto [place, added] = _games.try_emplace(ClassKey(classPath), std::move(creator));
  expect(added, "two games have the class path " + classPath);
}

bool VorlaModuleDefine::IsGameRegistered(const std::string& classPath) const {
  return _games.contains(ClassKey(classPath));
}

Owned<VorlaModuleMgr> VorlaModuleDefine::GameFactory(
    const std::string& classPath, const std::optional<EnterGameReply>& server) const {
  const auto game = _games.find(ClassKey(classPath));
  return game == _games.end() ? nullptr : game->second(server);
}

}  // namespace vorla
