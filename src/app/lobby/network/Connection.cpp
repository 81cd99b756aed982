/*
 * Queues what a socket delivers, hands it on in bounded portions and watches that requests get
 * their replies. Bytes pass through handleData into _waiting, then through HandOn to dispatchData,
 * which offers successes to the delegates and raises events for refusals. The other way, SendMsg
 * signs the data and notes a request that blocks input in _awaited, until Answered strikes it off.
 * One watchdog guards the oldest such request and disconnects at its deadline. ForgetStream clears
 * queues and timers between sockets.
 */
#include "app/lobby/network/Connection.h"

#include <algorithm>
#include <array>
#include <optional>

#include "app/lobby/common/Settings.h"
#include "app/lobby/common/VorlaDefine.h"
#include "app/lobby/common/VorlaEvent.h"
#include "app/lobby/config/VorlaConfigError.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/input/EventBus.h"
#include "engine/scene/Director.h"

namespace vorla {
namespace {

// Requests with these codes are not awaited either, so a missing heartbeat reply does not trip the
// watchdog.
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

/// Beyond this, what the server sends waits in the system's buffers until the frames taken are
/// handed on: a flood costs time, not memory.
constexpr std::size_t MOST_WAITING_BYTES = 1 << 20;
// Added to each body's size, so that a flood of tiny messages also reaches the bound: a body of 2
// bytes counts as sizeof(HallFrame) + 18.
constexpr std::size_t FRAME_OVERHEAD = sizeof(HallFrame) + 16;

/// Bodies hold tokens, phone numbers and addresses, so they stay out of the log.
void logFrame(std::string_view direction, const HallFrame& frame) {
  if (frame.code == VorlaCommand::HEART_BEAT) return;
  logInfo("{} {}, {} bytes", direction, static_cast<std::uint32_t>(frame.code), frame.body.size());
}

// A missing state, or one sent as text, is no success.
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

/// Set while a message is handed on.
std::optional<std::int64_t> handingOnReadAt;

}  // namespace

std::int64_t Connection::ArrivedAt() {
  return handingOnReadAt.value_or(G_Clock->frame());
}

void Connection::Connect(const std::string& host, int port) {
  // Rearms the notice, in case a kick-out had silenced the previous socket's close.
  _closeNotice = true;
  ForgetStream();
  _socket = std::make_unique<TcpSocket>(
      TcpSocket::Options{.host = host, .port = port},
      TcpSocket::Reports{.connected = [this] { G_Events->dispatch(_events.connected); },
                         .received = [this](std::string_view piece) { handleData(piece); },
                         .closed = [this](TcpSocket::CloseReason reason) { OnClosed(reason); }});
}

void Connection::Disconnect() {
  ForgetStream();
  // Without a socket there is no close to silence, so the event goes out whatever _closeNotice
  // says.
  if (!_socket) return G_Events->dispatch(_events.closed);
  _socket->close();
  AnnounceClose();
}

void Connection::SendMsg(VorlaCommand code, const Json& data, bool withEvent) {
  if (!IsConnected()) return G_Events->dispatch(_events.closed);
  if (withEvent && WithEvent(code)) {
    Await(code);
    G_Events->dispatch(VorlaEvent::SEND_MSG);
  }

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
  // What the server sent before it closed comes first, as a kick-out that silences the close.
  if (std::exchange(_handOnAtEndOfStep, false)) HandOn();
  ForgetStream();
  AnnounceClose();
  if (reason == TcpSocket::CloseReason::ConnectFailed && _events.connectFailed) {
    G_Events->dispatch(*_events.connectFailed);
  }
}

void Connection::AnnounceClose() {
  // The exchange restores the notice, so SetIsKickOut silences one close and no more.
  if (std::exchange(_closeNotice, true)) G_Events->dispatch(_events.closed);
}

/// What was read from a socket, or is awaited from it, means nothing to the next.
void Connection::ForgetStream() {
  _reader = {};
  _waiting.clear();
  _waitingBytes = 0;
  _handingOn.cancel();
  _awaited.clear();
  _watchdog.cancel();
}

// One piece may end several frames or none; the reader keeps a partial frame for the next piece.
void Connection::handleData(std::string_view piece) {
  while (auto frame = _reader.Read(piece)) {
    if (frame->body.empty()) continue;
    _waitingBytes += frame->body.size() + FRAME_OVERHEAD;
    _waiting.push_back({std::move(*frame), G_Clock->frame()});
  }
  // Once all that the socket holds now has been read, up to the bound, so that a burst of
  // messages that supersede one another is seen whole.
  if (_socket) _socket->pauseReading(_waitingBytes > MOST_WAITING_BYTES);
  // The first piece in a step books the hand-on, and later ones merely join the queue.
  if (std::exchange(_handOnAtEndOfStep, true)) return;
  G_Director->atEndOfStep([this, alive = std::weak_ptr(_alive)] {
    // The connection may be destroyed before the step ends; the weak pointer shows that without
    // touching `this`.
    if (alive.expired()) return;
    _handOnAtEndOfStep = false;
    HandOn();
  });
}

void Connection::HandOn() {
  // The count belongs to the window's frame, not to the call, since HandOn can run more than once
  // in a frame. With 150 messages waiting, three frames take 64, 64 and 22.
  if (std::exchange(_handOnFrame, G_Clock->frame()) != G_Clock->frame()) _handedOn = 0;
  while (!_waiting.empty() && _handedOn < MOST_FRAMES_PER_FRAME) {
    const Waiting next = std::move(_waiting.front());
    _waiting.pop_front();
    // Must subtract exactly what handleData added, or the bound drifts.
    _waitingBytes -= next.frame.body.size() + FRAME_OVERHEAD;
    ++_handedOn;
    // A listener's Connect or Disconnect empties the queue: the rest belonged to a socket that is
    // gone.
    const auto outer = std::exchange(handingOnReadAt, next.readAt);
    guarded([&] { dispatchData(next.frame); });
    // Restores the outer value rather than clearing it, so a nested hand-on leaves the outer
    // message its own time.
    handingOnReadAt = outer;
  }
  if (!_socket || !IsConnected()) return;

  _socket->pauseReading(_waitingBytes > MOST_WAITING_BYTES);
  if (!_waiting.empty()) {
    // HandOn also runs from the end of a step, so an active subscription is kept and not doubled.
    if (!_handingOn.active()) _handingOn = G_Scheduler->everyFrame([this] { HandOn(); });
    return;
  }
  _handingOn.cancel();
  // Tested only once the queue is empty, so that the good frames ahead of the broken one are still
  // handed on.
  if (!_reader.IsBroken()) return;
  logWarning("the server announced a frame of impossible length");
  Disconnect();
}

void Connection::dispatchData(const HallFrame& frame) {
  logFrame("received", frame);
  // Text that does not parse becomes a null value, which has no state and so ends as a failure
  // with NO_STATE.
  const Json reply = Json::parse(frame.body).value_or(Json());
  // Comes before the state is judged, so a refusal unblocks input just as a success does.
  if (WithEvent(frame.code)) G_Events->dispatch(VorlaEvent::RECEIVE_MSG);

  const Json state = reply["state"];
  if (isSuccess(state) && IsSuperseded(frame.code)) {
    logInfo("{} goes unread: a later one waits", static_cast<std::uint32_t>(frame.code));
    Answered(frame.code);
  } else if (isSuccess(state)) {
    _rejected = false;
    Offer(frame.code, reply);
    // After a rejection the request stays in _awaited, and the watchdog keeps running for it.
    if (!std::exchange(_rejected, false)) Answered(frame.code);
  } else {
    Answered(frame.code);
    raiseFailure(state.smallIntegerOr(VorlaConfigError::NO_STATE));
  }
}

bool Connection::IsSuperseded(VorlaCommand code) const {
  if (std::ranges::count(_latestOnly, code) == 0) return false;
  // HandOn has already taken the present message out of the queue, so a match here is a later one.
  return std::ranges::any_of(_waiting,
                             [code](const Waiting& later) { return later.frame.code == code; });
}

void Connection::Await(VorlaCommand code) {
  // Requests wait equally long, so the queue is in order of deadline and one timer for its front
  // is enough.
  _awaited.push_back({code, G_Clock->frame() + framesIn(VorlaDefine::RECONNECT_TIME)});
  if (_awaited.size() == 1) WatchFirstAwaited();
}

void Connection::Answered(VorlaCommand code) {
  // Strikes off the oldest request with the code: two equal requests need two replies. A push that
  // nobody asked for finds nothing and changes nothing.
  const auto found = std::ranges::find(_awaited, code, &Awaited::code);
  if (found == _awaited.end()) return;
  const bool wasFirst = found == _awaited.begin();
  _awaited.erase(found);
  if (wasFirst) WatchFirstAwaited();
}

void Connection::WatchFirstAwaited() {
  _watchdog.cancel();
  if (_awaited.empty()) return;
  // Turns the frames that remain into seconds. A request that moves to the front late may be past
  // its deadline, and the clamp to 0 then makes it due at once.
  const Seconds left =
      static_cast<double>(_awaited.front().deadline - G_Clock->frame()) * FRAME_TIME;
  _watchdog = G_Scheduler->after(std::max<Seconds>(left, 0), [this] {
    logWarning("no reply to {} came in {} s", static_cast<std::uint32_t>(_awaited.front().code),
               VorlaDefine::RECONNECT_TIME);
    Disconnect();
  });
}

void Connection::Offer(VorlaCommand code, const Json& reply) {
  // Delegates may join or leave during OnMessage, so the loop walks a copy and checks that each
  // one is still joined before calling it. One that joins meanwhile waits for the next message.
  const auto snapshot = _delegates;
  for (NetworkDelegate* delegate : snapshot) {
    const bool stillJoined = std::ranges::count(_delegates, delegate) > 0;
    if (stillJoined && delegate->OnMessage(code, reply)) return;
  }
}

}  // namespace vorla
