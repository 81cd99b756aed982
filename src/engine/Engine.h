#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Clock.h"

namespace vorla {

struct EngineOptions {
  std::string resourceFolder;  ///< holds the built-in "res" folder
  std::string writableFolder;
  std::optional<std::uint64_t> seed;
  std::optional<Clock::Stepped> steppedClock;
  bool silent = false;  ///< opens no sound device
};

/// Owns the engine's process-wide objects, which are reached by their global names while it lives.
class Engine {
public:
  explicit Engine(const EngineOptions& options);
  ~Engine();

private:
  struct Parts;
  std::unique_ptr<Parts> _parts;
};

}  // namespace vorla
