/*
 * Serves the current client before accepting another, which then replaces it and empties both
 * buffers. Bytes pass from the stream into _unread, where consume takes them, and from _unsent out
 * within the frame's allowance.
 */
#include "peers/TcpPeer.h"

namespace vorla::test {

TcpPeer::TcpPeer(int port, std::string address) : _listener(port, std::move(address)) {}

void TcpPeer::write(std::string_view bytes) {
  if (_client) _unsent += bytes;
}

void TcpPeer::trickle(std::optional<std::size_t> bytesPerFrame) {
  _bytesPerFrame = bytesPerFrame;
  TcpPeer::tick();
}

void TcpPeer::drop() {
  if (_client) _client->writeFrom(_unsent);
  _client.reset();
  _unsent.clear();
}

bool TcpPeer::poll() {
  const bool served = serveClient();
  // acceptClient stands first, since || would skip it whenever a client was served.
  return acceptClient() || served;
}

void TcpPeer::tick() {
  _allowance = _bytesPerFrame.value_or(std::string::npos);
}

bool TcpPeer::serveClient() {
  if (!_client) return false;
  const bool heard = _client->readInto(_unread);
  if (heard) consume(_unread);
  // consume may have dropped the client itself, so _client is tested again.
  if (_client && !_client->isOpen()) drop();
  if (!_client) return true;

  const std::size_t sent = _client->writeFrom(_unsent, _allowance);
  _allowance -= sent;
  return heard || sent > 0;
}

bool TcpPeer::acceptClient() {
  auto client = _listener.accept();
  if (!client) return false;
  _client = std::move(client);
  ++_connectionCount;
  _unread.clear();
  _unsent.clear();
  if (_hangsUp) drop();
  return true;
}

}  // namespace vorla::test
