/*
 * Carries frames over a TCP socket and reports each change of the connection. Outgoing frames are
 * encoded and sent at once; incoming bytes pass through `_reader`, and each whole frame is emitted
 * by `received`. Every ending goes through `end`.
 */
#include "app/doudizhu/rpc/NetworkTcpSocket.h"

#include "engine/core/Log.h"
#include "engine/net/TcpSocket.h"

namespace vorla::ddz {
namespace {

using enum ConnectionState;

/// Short, since a card leaves the hand only when the server has answered.
constexpr Seconds POLL_INTERVAL = 0.05;

}  // namespace

NetworkTcpSocket::NetworkTcpSocket() = default;
NetworkTcpSocket::~NetworkTcpSocket() = default;

void NetworkTcpSocket::connect(const std::string& host, int port) {
  // An earlier connection ends first, and its listeners hear `StateClosed`.
  closeConnection();
  // A fresh reader drops any half-read frame and the broken mark of the stream before.
  _reader = {};
  TcpSocket::Reports reports{
      .connected = [this] { report(StateNormal); },
      .received = [this](std::string_view piece) { read(piece); },
      .closed =
          [this](TcpSocket::CloseReason reason) {
            end(reason == TcpSocket::CloseReason::Lost ? StateInterrupt : StateUnuseable);
          },
  };
  _socket = std::make_shared<TcpSocket>(TcpSocket::Options{host, port, POLL_INTERVAL},
                                        std::move(reports));
}

void NetworkTcpSocket::closeConnection() {
  if (_socket) end(StateClosed);
}

void NetworkTcpSocket::sendMessage(const DoudizhuFrame& frame) {
  // Without a socket the frame is dropped, not kept for a later connection.
  if (_socket) _socket->send(frame.encode());
}

void NetworkTcpSocket::read(std::string_view piece) {
  // A listener may end the connection, and the rest of the piece ends with it.
  const std::weak_ptr<TcpSocket> source = _socket;
  while (const auto frame = _reader.read(piece)) {
    received.emit(*frame);
    if (source.expired()) return;
  }
  if (_reader.isBroken()) {
    logWarning("the Doudizhu server sent a frame of an impossible length");
    end(StateInterrupt);
  }
}

void NetworkTcpSocket::end(ConnectionState status) {
  // Released before the report, so that a listener can connect again from within it without losing
  // the new socket.
  _socket.reset();
  report(status);
}

void NetworkTcpSocket::report(ConnectionState status) {
  // Stored first, so that listeners find the new status already in place.
  _status = status;
  statusChanged.emit(status);
}

}  // namespace vorla::ddz
