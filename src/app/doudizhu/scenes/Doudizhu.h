#pragma once

#include <memory>

namespace vorla::ddz {

/// Owns and publishes what Doudizhu keeps for the whole run: the hub, the player, the waiting
/// notices and the web service.
class Doudizhu {
public:
  Doudizhu();
  ~Doudizhu();

private:
  struct Objects;
  std::unique_ptr<Objects> _objects;
};

}  // namespace vorla::ddz
