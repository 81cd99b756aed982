#include "app/lobby/mainmgr/module/VorlaModuleDefine.h"

#include <fmt/core.h>

namespace vorla {

std::vector<std::string> VorlaModuleDefine::GetPlistByModule(MODULE key) {
  switch (key) {
    case MODULE::MAIN: return {"gx_loading.plist", "vl_hall_msgbox.plist", "ani-loading.plist"};
    case MODULE::DDZ:
      return {"ui-common.plist", "ui-cards.plist", "ui-poker.plist", "ui-skinFemale.plist",
              "ui-skinMale.plist"};
    default: return {};
  }
}

Owned<VorlaModuleMgr> VorlaModuleDefine::ModuleFactory(MODULE to, MODULE from,
                                                       const ModuleExtra& extra) const {
  if (!IsRegistered(to)) throw Fault(fmt::format("invalid module type: {}", static_cast<int>(to)));
  return _creators.at(to)({GetPlistByModule(to), from}, extra);
}

Owned<VorlaModuleMgr> VorlaModuleDefine::GameFactory(
    const std::string& classPath, const std::optional<EnterGameReply>& server) const {
  const auto game = _games.find(classPath);
  return game == _games.end() ? nullptr : game->second(server);
}

}  // namespace vorla
