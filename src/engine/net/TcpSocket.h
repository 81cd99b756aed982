#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Clock.h"

namespace vorla {

/// How long an attempt to connect lasts by default.
inline constexpr Seconds CONNECT_TIMEOUT = 4;

/// One TCP connection, polled on a timer; it never blocks and never reconnects. Reports come only
/// from that timer, and may close or destroy the socket.
class TcpSocket {
public:
  enum class CloseReason { Lost, ConnectFailed };

  struct Options {
    std::string host;  ///< a name or an address; of a name's addresses, IPv6 ones go first
    int port = 0;
    Seconds pollInterval = 0.2;
    Seconds connectTimeout =
        CONNECT_TIMEOUT;  ///< until then, a failed attempt is repeated at every poll
  };

  struct Reports {
    std::function<void()> connected;
    std::function<void(std::string_view bytes)> received;
    std::function<void(CloseReason)> closed;
  };

  /// Starts connecting.
  TcpSocket(Options options, Reports reports);
  TcpSocket(const TcpSocket&) = delete;
  TcpSocket& operator=(const TcpSocket&) = delete;
  ~TcpSocket();

  bool isConnected() const;

  /// What the system does not take at once goes out later, in order. Ignored unless connected.
  void send(std::string_view bytes);

  /// No report follows, not even of the close.
  void close();

  /// While paused, nothing is read: the system's buffers fill, and the peer has to wait.
  void pauseReading(bool paused);

private:
  class Channel;
  std::shared_ptr<Channel> _channel;
};

}  // namespace vorla
