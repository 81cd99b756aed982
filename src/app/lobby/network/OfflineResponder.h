#pragma once

#include "app/lobby/config/VorlaCommand.h"
#include "engine/core/encoding/Json.h"

namespace vorla {

/// Takes the hall server's place in offline mode.
class OfflineResponder {
public:
  virtual ~OfflineResponder() = default;

  /// Runs inside `SendMsg`.
  virtual void Answer(VorlaCommand code, const Json& data) = 0;
};

}  // namespace vorla
