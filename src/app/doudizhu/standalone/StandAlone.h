#pragma once

#include <memory>

#include "app/doudizhu/standalone/ShellSettings.h"

namespace vorla::ddz {

/// Owns and publishes what the stand-alone shell keeps for its whole run: its settings and state,
/// the routing table, the account service and the script socket.
class StandAlone {
public:
  explicit StandAlone(ShellSettings settings = {});
  ~StandAlone();

private:
  struct Objects;
  std::unique_ptr<Objects> _objects;
};

}  // namespace vorla::ddz
