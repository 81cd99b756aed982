#pragma once

#include "app/lobby/common/VorlaEvent.h"
#include "app/lobby/network/Connection.h"
#include "engine/core/Global.h"

namespace vorla {

/// The connection to a game's own server, at the address that the hall names in `ENTER_GAME`.
class GameNetworker : public Connection {
public:
  GameNetworker()
      : Connection({.connected = VorlaEvent::GAME_CONNECT_SUCCESS,
                    .closed = VorlaEvent::GAME_CONNECT_CLOSE,
                    .connectFailed = VorlaEvent::GAME_CONNECT_FAILED}) {}
};

inline Global<GameNetworker> G_GameNetworker{"G_GameNetworker"};

}  // namespace vorla
