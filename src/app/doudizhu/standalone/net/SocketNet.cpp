#include "app/doudizhu/standalone/net/SocketNet.h"

#include "app/doudizhu/configs/Protocol.h"
#include "app/doudizhu/helpers/DeviceHelper.h"
#include "app/doudizhu/standalone/ShellSettings.h"
#include "app/doudizhu/standalone/net/NetManager.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/net/TcpSocket.h"

namespace vorla::ddz {
namespace {

constexpr Seconds POLL_INTERVAL = 1;
constexpr Seconds CONNECT_TIMEOUT = 4;
constexpr Seconds RETRY_DELAY = 6;

constexpr std::size_t WORD_SIZE = 4;
constexpr std::size_t HEADER_SIZE = 4 * WORD_SIZE;

void appendBigEndian(std::string& bytes, std::uint32_t value, std::size_t width) {
  for (std::size_t byte = width; byte > 0; --byte) {
    bytes.push_back(static_cast<char>(value >> (8 * (byte - 1))));
  }
}

}  // namespace

SocketNet::SocketNet(std::string host, int port, bool retry)
    : _host(std::move(host)), _port(port), _retry(retry), _name(std::to_string(port)) {
  connect();
}

SocketNet::~SocketNet() = default;

void SocketNet::connect() {
  _reader = {};
  TcpSocket::Reports reports{.connected = [this] { onConnected(); },
                             .received = [this](std::string_view chunk) { onData(chunk); },
                             .closed =
                                 [this](TcpSocket::CloseReason reason) {
                                   onClosed(reason == TcpSocket::CloseReason::Lost);
                                 }};
  _socket = std::make_unique<TcpSocket>(
      TcpSocket::Options{_host, _port, POLL_INTERVAL, CONNECT_TIMEOUT}, std::move(reports));
}

void SocketNet::close() {
  _reconnect.cancel();
  if (!_socket) return;
  logInfo("net close {}", _name);
  _socket->close();
  _socket.reset();
}

bool SocketNet::isConnected() const {
  return _socket && _socket->isConnected();
}

void SocketNet::onConnected() {
  logInfo("net connected {}", _name);
  sendLogin();
  statusChanged.emit(ConnectionState::StateNormal);
}

void SocketNet::onData(std::string_view chunk) {
  logDebug("net data--------- receive len {}", chunk.size());
  while (auto frame = _reader.read(chunk)) {
    logDebug("----------len: {} body of {} bytes", frame->body.size() + HEADER_SIZE - WORD_SIZE,
             frame->body.size());
    G_NetManager->receiveMsg(std::move(*frame));
  }
  if (!_reader.isBroken()) return;
  // Nothing after a length that cannot be can be trusted, so the connection starts over.
  logWarning("the Doudizhu server sent a frame of an impossible length");
  _socket->close();
  onClosed(true);
}

void SocketNet::onClosed(bool lost) {
  logInfo("net close {}", _name);
  if (lost) {
    logInfo("net closed {}", _name);
  } else {
    logInfo("net connect failed {}", _name);
  }
  // The socket is in the middle of its report, so it goes at the end of the frame.
  _reconnect = G_Scheduler->after(0, [this] {
    _socket.reset();
    if (_retry) _reconnect = G_Scheduler->after(RETRY_DELAY, [this] { connect(); });
  });
  statusChanged.emit(lost ? ConnectionState::StateInterrupt : ConnectionState::StateUnuseable);
}

void SocketNet::sendMessage(std::uint32_t command, std::uint32_t sender, std::uint32_t receiver,
                            std::string_view body) {
  const DoudizhuFrame frame{command, sender, receiver, std::string(body)};
  if (body.size() > DoudizhuFrame::MAX_LENGTH - DoudizhuFrame::MIN_LENGTH) {
    return logWarning("a message of {} bytes is too long to send", body.size());
  }
  const std::string bytes = frame.encode();
  logDebug("length1 {} len should be 16 :{} length2 {}", body.size(), HEADER_SIZE, bytes.size());
  if (_socket) _socket->send(bytes);
}

void SocketNet::sendLogin() {
  const Json login = Json::object({
      {"t", static_cast<int>(Protocol::Request::Login::Guest)},
      {"d", DeviceHelper::getEncryptedDeviceId()},
      {"c", "1.0.5"},
      {"v", "1.0.0"},
      {"tv", 1},
      {"e", G_ShellSettings->testSetup},
      {"u", 1},
      {"p", 1},
  });
  sendMessage(static_cast<std::uint32_t>(Protocol::Command::Login), SENDER, RECEIVER, login.dump());
}

std::optional<std::string> SocketNet::encodeData(std::optional<std::uint32_t> id,
                                                 const Json& value) {
  if (!id) return std::nullopt;
  const std::string packed = value.msgpack();
  if (packed.size() > MAX_PACKED_VALUE) {
    logWarning("a value of {} bytes does not fit a packed record", packed.size());
    return std::nullopt;
  }
  std::string record;
  appendBigEndian(record, static_cast<std::uint32_t>(WORD_SIZE + packed.size()), 2);
  appendBigEndian(record, *id, WORD_SIZE);
  return record + packed;
}

void SocketNet::decodeData(std::string_view bytes) {
  if (bytes.size() <= HEADER_SIZE) return logWarning("decodeData error");
  DoudizhuFrameReader reader;
  if (const auto frame = reader.read(bytes)) {
    logDebug("decoded command {}, a body of {} bytes", frame->command, frame->body.size());
  } else {
    logWarning("decodeData error");
  }
}

}  // namespace vorla::ddz
