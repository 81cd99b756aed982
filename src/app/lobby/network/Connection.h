#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/lobby/network/HallFrame.h"
#include "app/lobby/network/NetworkDelegate.h"
#include "engine/core/events/EventKey.h"
#include "engine/core/events/Subscription.h"
#include "engine/net/TcpSocket.h"

namespace vorla {

/// A connection that speaks the hall's protocol. It signs what is sent, turns refusals into error
/// events and offers every other message to its delegates. It never reconnects by itself.
/// Listeners and delegates may call any of its operations.
///
/// However much arrives at once, only a few frames are handed on in one frame of the window, and
/// the rest wait for the next; while many wait, the socket is not read. A request that blocks input
/// waits for its reply, which carries the same code, for `RECONNECT_TIME` at most; then the
/// connection is dropped, and its close is announced as for any other loss.
class Connection {
public:
  virtual ~Connection() = default;

  /// Drops any earlier socket without announcing its close.
  void Connect(const std::string& host, int port);

  /// Announces a close even if the connection was down already.
  void Disconnect();
  bool IsConnected() const { return _socket && _socket->isConnected(); }

  /// While the connection is down, this drops the message and announces a close. `withEvent`
  /// false keeps the request from blocking input.
  virtual void SendMsg(VorlaCommand code, const Json& data = {}, bool withEvent = true);

  /// A delegate that ends before the connection must be removed first.
  void AddNetworkDelegate(NetworkDelegate& delegate) { _delegates.push_back(&delegate); }

  /// The last delegate takes the removed one's place.
  void RemoveNetworkDelegate(const NetworkDelegate& delegate);

  /// The next close of the socket passes unannounced.
  void SetIsKickOut() { _closeNotice = false; }

  /// False for the silent codes, which never block or unblock input.
  static bool WithEvent(VorlaCommand code);

  /// For a delegate that claims the reply that it is offered but cannot use it: the request that
  /// it answers is still unanswered.
  void RejectReply() { _rejected = true; }

  static constexpr int MOST_FRAMES_PER_FRAME = 64;

  /// Of the messages with these codes that wait together, only the last is handed on: each says
  /// all that the ones before it said, as a table's whole state does.
  void HandOnOnlyTheLatest(std::vector<VorlaCommand> codes) { _latestOnly = std::move(codes); }

  /// The frame of the clock at which the message now handed on, by any connection, was read from
  /// its socket; the present one while none is. What a player did after that frame came after
  /// the message, though it may be handed on later.
  static std::int64_t ArrivedAt();

protected:
  struct Events {
    EventKey<> connected;
    EventKey<> closed;
    std::optional<EventKey<>> connectFailed;  ///< follows the close of the same attempt
  };

  explicit Connection(const Events& events) : _events(events) {}

private:
  void OnClosed(TcpSocket::CloseReason reason);
  void AnnounceClose();
  void handleData(std::string_view piece);
  void HandOn();
  void dispatchData(const HallFrame& frame);
  void Offer(VorlaCommand code, const Json& reply);
  void ForgetStream();
  void Await(VorlaCommand code);
  void Answered(VorlaCommand code);
  void WatchFirstAwaited();

  struct Waiting {
    HallFrame frame;
    std::int64_t readAt;  ///< a frame of the clock
  };

  bool IsSuperseded(VorlaCommand code) const;

  struct Awaited {
    VorlaCommand code;
    std::int64_t deadline;  ///< a frame of the clock
  };

  Events _events;
  std::unique_ptr<TcpSocket> _socket;
  HallFrameReader _reader;
  bool _closeNotice = true;
  std::vector<NetworkDelegate*> _delegates;

  std::deque<Waiting> _waiting;
  bool _handOnAtEndOfStep = false;
  std::shared_ptr<int> _alive = std::make_shared<int>();
  std::vector<VorlaCommand> _latestOnly;
  std::size_t _waitingBytes = 0;
  std::int64_t _handOnFrame = -1;
  int _handedOn = 0;
  Subscription _handingOn;

  std::deque<Awaited> _awaited;
  Subscription _watchdog;
  bool _rejected = false;
};

}  // namespace vorla
