#include "app/doudizhu/standalone/StandAlone.h"

#include "app/doudizhu/configs/GlobalRouter.h"
#include "app/doudizhu/standalone/ShellApp.h"
#include "app/doudizhu/standalone/net/AccountService.h"
#include "app/doudizhu/standalone/net/NetManager.h"

namespace vorla::ddz {

struct StandAlone::Objects {
  explicit Objects(ShellSettings values) : settings(G_ShellSettings, std::move(values)) {}

  Published<ShellSettings> settings;
  Published<ShellState> state{G_ShellState};
  Published<GlobalRouter> router{G_GlobalRouter};
  Published<AccountService> accounts{G_AccountService};
  Published<NetManager> net{G_NetManager};
};

StandAlone::StandAlone(ShellSettings settings)
    : _objects(std::make_unique<Objects>(std::move(settings))) {}

StandAlone::~StandAlone() = default;

}  // namespace vorla::ddz
