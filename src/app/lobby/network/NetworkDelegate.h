#pragma once

#include "app/lobby/config/VorlaCommand.h"
#include "engine/core/encoding/Json.h"

namespace vorla {

/// Is offered the successful replies and pushes of the connections that it has joined.
class NetworkDelegate {
public:
  virtual ~NetworkDelegate() = default;

  /// `reply` is the whole envelope; its payload is `reply["result"]`. True claims the message, so
  /// that no later delegate sees it.
  virtual bool OnMessage(VorlaCommand code, const Json& reply) = 0;
};

}  // namespace vorla
