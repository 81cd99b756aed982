#pragma once

#include <memory>
#include <string>

#include "app/doudizhu/rpc/ConnectionState.h"
#include "app/doudizhu/rpc/DoudizhuFrame.h"
#include "engine/core/events/Signal.h"

namespace vorla {
class TcpSocket;
}

namespace vorla::ddz {

/// A connection that carries whole frames. It never reconnects by itself, and its listeners may
/// call any of its operations.
class NetworkTcpSocket {
public:
  NetworkTcpSocket();
  ~NetworkTcpSocket();

  /// Closes any earlier connection first.
  void connect(const std::string& host, int port);
  void closeConnection();
  ConnectionState getNetworkStatus() const { return _status; }

  /// Dropped unless connected.
  void sendMessage(const DoudizhuFrame& frame);

  Signal<ConnectionState> statusChanged;
  Signal<DoudizhuFrame> received;

private:
  void read(std::string_view piece);
  void end(ConnectionState status);
  void report(ConnectionState status);

  std::shared_ptr<TcpSocket> _socket;
  DoudizhuFrameReader _reader;
  ConnectionState _status = ConnectionState::StateUnknown;
};

}  // namespace vorla::ddz
