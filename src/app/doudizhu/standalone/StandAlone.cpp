/*
 * Publishes the shell's long-lived globals and keeps the hall's player record in step with the
 * logins. Building a `StandAlone` creates `Objects`, whose members fill the globals one after
 * another; destroying it withdraws them in reverse. While it lives, a successful login result runs
 * `keepPlayerRecord`.
 */
#include "app/doudizhu/standalone/StandAlone.h"

#include "app/doudizhu/configs/Events.h"
#include "app/doudizhu/configs/GlobalRouter.h"
#include "app/doudizhu/models/PlayerDetailModel.h"
#include "app/doudizhu/rpc/RPCProxy.h"
#include "app/doudizhu/standalone/ShellApp.h"
#include "app/doudizhu/standalone/net/AccountService.h"
#include "app/doudizhu/standalone/net/NetManager.h"
#include "app/lobby/userdata/VorlaAllData.h"
#include "app/lobby/userdata/player/VorlaUserData.h"
#include "app/lobby/userdata/records/player/UserInfo.h"

namespace vorla::ddz {
namespace {

/// The Doudizhu table keeps the player's chips in the hall's record, so each login of the shell
/// makes that record from the player whom the server logged in.
void keepPlayerRecord(const ReplyEvent& login) {
  // A refused login leaves the earlier record as it was. On success the player model must already
  // hold the new player, since just `sex` is read from the reply, with 0 when it is missing.
  if (!login.ok) return;
  const PlayerDetailModel& player = *G_PlayerDetailModel;
  G_VorlaAllData->GetUserData().LogIn(UserInfo{.id = std::to_string(player.uid),
                                               .nickname = player.nickname,
                                               .sex = login.data["sex"].smallIntegerOr(0),
                                               .signature = player.signature,
                                               .gold = player.coin});
}

}  // namespace

struct StandAlone::Objects {
  explicit Objects(ShellSettings values) : settings(G_ShellSettings, std::move(values)) {}

  // Declared first, so the settings are there before the services below and are withdrawn after
  // them.
  Published<ShellSettings> settings;
  Published<ShellState> state{G_ShellState};
  Published<GlobalRouter> router{G_GlobalRouter};
  Published<AccountService> accounts{G_AccountService};
  Published<NetManager> net{G_NetManager};
  Subscription logins =
      G_RPCProxy->addEventListener(Events::Network::LoginServerResult, keepPlayerRecord);
};

StandAlone::StandAlone(ShellSettings settings)
    : _objects(std::make_unique<Objects>(std::move(settings))) {}

// Defined here because `unique_ptr` needs the complete `Objects` to delete it, and the header only
// declares that type.
StandAlone::~StandAlone() = default;

}  // namespace vorla::ddz
