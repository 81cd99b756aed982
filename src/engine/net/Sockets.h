#pragma once

#include <memory>

#include "engine/core/Global.h"

namespace asio {
class io_context;
}

namespace vorla {

/// What all TCP sockets share: the queue of their lookups, connects and unfinished writes.
class Sockets {
public:
  Sockets();
  ~Sockets();

  /// Carries on with whatever is ready, without blocking and without making any report.
  /// True while something is still under way, which a stepped clock should wait for.
  bool pump();

  asio::io_context& context() { return *_context; }

private:
  std::unique_ptr<asio::io_context> _context;
};

inline Global<Sockets> G_Sockets{"G_Sockets"};

}  // namespace vorla
