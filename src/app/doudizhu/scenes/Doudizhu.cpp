/*
 * Creates the long-lived Doudizhu objects and ties each to its global for as long as the Doudizhu
 * instance lives.
 */
#include "app/doudizhu/scenes/Doudizhu.h"

#include "app/doudizhu/models/NoticeQueues.h"
#include "app/doudizhu/models/PlayerDetailModel.h"
#include "app/doudizhu/rpc/RPCProxy.h"
#include "app/doudizhu/services/ConfigurationService.h"

namespace vorla::ddz {

// Members are built in this order and destroyed in reverse, so the configuration service goes
// first and the player model last.
struct Doudizhu::Objects {
  Published<PlayerDetailModel> player{G_PlayerDetailModel};
  Published<NoticeQueues> notices{G_NoticeQueues};
  Published<RPCProxy> hub{G_RPCProxy};
  Published<ConfigurationService> configuration{G_ConfigurationService};
};

Doudizhu::Doudizhu() : _objects(std::make_unique<Objects>()) {}

Doudizhu::~Doudizhu() = default;

}  // namespace vorla::ddz
