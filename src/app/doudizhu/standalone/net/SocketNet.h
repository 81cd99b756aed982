#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/doudizhu/rpc/ConnectionState.h"
#include "app/doudizhu/rpc/DoudizhuFrame.h"
#include "engine/core/encoding/Json.h"
#include "engine/core/events/Signal.h"
#include "engine/core/events/Subscription.h"

namespace vorla {
class TcpSocket;
}

namespace vorla::ddz {

/// The shell's own connection to the Doudizhu server. It reads and writes the frames itself, polls
/// once a second, logs in on every connection and, when asked to, comes back 6 s after a loss.
class SocketNet {
public:
  static constexpr std::uint32_t SENDER = 1;
  static constexpr std::uint32_t RECEIVER = 2;

  /// The packed record's length has two bytes, and counts the four of the id.
  static constexpr std::size_t MAX_PACKED_VALUE = 0xFFFF - 4;

  SocketNet(std::string host, int port, bool retry);
  SocketNet(const SocketNet&) = delete;
  SocketNet& operator=(const SocketNet&) = delete;
  ~SocketNet();

  void sendMessage(std::uint32_t command, std::uint32_t sender, std::uint32_t receiver,
                   std::string_view body);
  void sendLogin();

  /// The length, the id and the value in MessagePack. Nothing without an id, or for a value too
  /// large for the length.
  static std::optional<std::string> encodeData(std::optional<std::uint32_t> id, const Json& value);

  /// Reads the first frame of the bytes for the log; nothing of it is kept.
  static void decodeData(std::string_view bytes);

  void close();
  bool isConnected() const;

  /// Connected, a failed attempt, a lost connection; a close on request is not reported.
  Signal<ConnectionState> statusChanged;

private:
  void connect();
  void onConnected();
  void onData(std::string_view chunk);
  void onClosed(bool lost);

  std::string _host;
  int _port;
  bool _retry;
  std::string _name;
  std::unique_ptr<TcpSocket> _socket;
  DoudizhuFrameReader _reader;
  Subscription _reconnect;
};

}  // namespace vorla::ddz
