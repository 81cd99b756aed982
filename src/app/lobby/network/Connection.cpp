#include "app/lobby/network/Connection.h"

#include <algorithm>
#include <array>

#include "app/lobby/common/Settings.h"
#include "app/lobby/common/VorlaEvent.h"
#include "app/lobby/config/VorlaConfigError.h"
#include "engine/core/Log.h"
#include "engine/input/EventBus.h"

namespace vorla {
namespace {

constexpr std::array SILENT_CODES{
    VorlaCommand::HEART_BEAT,
    VorlaCommand::ERROR_MSG,
    VorlaCommand::MARQUEE,
    VorlaCommand::REGISTER_ROOM_NUM,
    VorlaCommand::UNREGISTER_ROOM_NUM,
    VorlaCommand::TAKE_TOKEN_ACTION,
    VorlaCommand::ESCAPE_FROM_DDZ,
    VorlaCommand::VIDEO_COUNT,
};

/// Bodies hold tokens, phone numbers and addresses, so they stay out of the log.
void logFrame(std::string_view direction, const HallFrame& frame) {
  if (frame.code == VorlaCommand::HEART_BEAT) return;
  logInfo("{} {}, {} bytes", direction, static_cast<std::uint32_t>(frame.code), frame.body.size());
}

bool isSuccess(const Json& state) {
  return state.isNumber() && state.number() == 0;
}

void raiseFailure(int state) {
  if (state == VorlaConfigError::GOLD_NOT_ENOUGH) {
    G_Events->dispatch(VorlaEvent::GOLD_NOT_ENOUGH);
  } else {
    G_Events->dispatch(VorlaEvent::MSG_ERROR, state);
  }
}

}  // namespace

void Connection::Connect(const std::string& host, int port) {
  _closeNotice = true;
  _reader = {};
  _socket = std::make_unique<TcpSocket>(
      TcpSocket::Options{.host = host, .port = port},
      TcpSocket::Reports{.connected = [this] { G_Events->dispatch(_events.connected); },
                         .received = [this](std::string_view piece) { handleData(piece); },
                         .closed = [this](TcpSocket::CloseReason reason) { OnClosed(reason); }});
}

void Connection::Disconnect() {
  if (!_socket) return G_Events->dispatch(_events.closed);
  _socket->close();
  AnnounceClose();
}

void Connection::SendMsg(VorlaCommand code, const Json& data, bool withEvent) {
  if (!IsConnected()) return G_Events->dispatch(_events.closed);
  if (withEvent && WithEvent(code)) G_Events->dispatch(VorlaEvent::SEND_MSG);

  const HallFrame frame{code, SignedEnvelope(data, G_Clock->now(), G_Settings->signSalt)};
  logFrame("sending", frame);
  _socket->send(frame.Encode());
}

void Connection::RemoveNetworkDelegate(const NetworkDelegate& delegate) {
  const auto found = std::ranges::find(_delegates, &delegate);
  if (found == _delegates.end()) return;
  *found = _delegates.back();
  _delegates.pop_back();
}

bool Connection::WithEvent(VorlaCommand code) {
  return std::ranges::count(SILENT_CODES, code) == 0;
}

void Connection::OnClosed(TcpSocket::CloseReason reason) {
  AnnounceClose();
  if (reason == TcpSocket::CloseReason::ConnectFailed && _events.connectFailed) {
    G_Events->dispatch(*_events.connectFailed);
  }
}

void Connection::AnnounceClose() {
  if (std::exchange(_closeNotice, true)) G_Events->dispatch(_events.closed);
}

void Connection::handleData(std::string_view piece) {
  while (const auto frame = _reader.Read(piece)) {
    if (!frame->body.empty()) guarded([&] { dispatchData(*frame); });

    // After a listener's Connect or Disconnect, the rest belongs to a socket that is gone.
    if (!IsConnected()) return;
  }
  if (!_reader.IsBroken()) return;
  logWarning("the server announced a frame of impossible length");
  Disconnect();
}

void Connection::dispatchData(const HallFrame& frame) {
  logFrame("received", frame);
  const Json reply = Json::parse(frame.body).value_or(Json());
  if (WithEvent(frame.code)) G_Events->dispatch(VorlaEvent::RECEIVE_MSG);

  const Json state = reply["state"];
  if (isSuccess(state)) {
    Offer(frame.code, reply);
  } else {
    raiseFailure(state.smallIntegerOr(VorlaConfigError::NO_STATE));
  }
}

void Connection::Offer(VorlaCommand code, const Json& reply) {
  const auto snapshot = _delegates;
  for (NetworkDelegate* delegate : snapshot) {
    const bool stillJoined = std::ranges::count(_delegates, delegate) > 0;
    if (stillJoined && delegate->OnMessage(code, reply)) return;
  }
}

}  // namespace vorla
