#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/encoding/Json.h"
#include "peers/Loopback.h"
#include "peers/Peer.h"

namespace vorla::test {

/// A server for one client at a time; a new one replaces the last. A protocol derives from it.
class TcpPeer : public Peer {
public:
  explicit TcpPeer(int port = 0, std::string address = LOOPBACK);

  int port() const { return _listener.port(); }
  bool isConnected() const { return _client != nullptr; }
  int connectionCount() const { return _connectionCount; }

  /// What is written between two polls goes out in one piece. Ignored without a client.
  void write(std::string_view bytes);

  /// Lets only so many bytes out in each frame; nothing lifts the limit.
  void trickle(std::optional<std::size_t> bytesPerFrame);

  /// Closes the connection, after what has been written.
  void drop();
  void refuseConnections(bool refuse = true) { _listener.setListening(!refuse); }
  /// Accepts each client and closes at once, as a server that restarts behind its listener.
  void hangUpOnConnect(bool hangUp = true) { _hangsUp = hangUp; }

  /// What the client has sent and `consume` has left.
  const std::string& unread() const { return _unread; }

  bool poll() override;
  void tick() override;

  /// Gives what goes out in place of each message; null loses it.
  std::function<Json(const Json& message)> tamper = std::identity();

protected:
  /// Takes whole messages off the front of what has arrived.
  virtual void consume(std::string& /*unread*/) {}

private:
  bool serveClient();
  bool acceptClient();

  Listener _listener;
  std::unique_ptr<Stream> _client;
  int _connectionCount = 0;
  std::string _unread;
  std::string _unsent;
  std::optional<std::size_t> _bytesPerFrame;
  std::size_t _allowance = std::string::npos;
  bool _hangsUp = false;
};

}  // namespace vorla::test
