#include "engine/net/Sockets.h"

#include <asio/io_context.hpp>

namespace vorla {

Sockets::Sockets() : _context(std::make_unique<asio::io_context>()) {}

Sockets::~Sockets() = default;

bool Sockets::pump() {
  // The context stops by itself whenever it runs out of work.
  _context->restart();
  _context->poll();
  return !_context->stopped();
}

}  // namespace vorla
