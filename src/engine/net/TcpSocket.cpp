/*
 * Drives one TCP connection from a repeating timer. The public class hands its calls to a shared
 * Channel, which asio's handlers hold until they have run. Those handlers make no reports: they
 * record how an attempt ended, carry a lookup on to a connect, or go on with a write. `poll` then
 * turns the recorded state into reports and does the reading. So an attempt succeeds inside the
 * pump, but the socket counts as connected only once `poll` has seen that.
 */
#include "engine/net/TcpSocket.h"

#include <algorithm>
#include <array>
#include <vector>

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/net/Sockets.h"

namespace vorla {
namespace {

using asio::ip::tcp;

constexpr std::size_t PIECE_BYTES = 64 * 1024;

/// A peer that sends without pause must not keep the frame from ending.
constexpr int MOST_PIECES_PER_POLL = 64;

std::vector<tcp::endpoint> ipv6First(const tcp::resolver::results_type& results) {
  std::vector<tcp::endpoint> endpoints(results.begin(), results.end());
  std::ranges::stable_partition(endpoints, [](const auto& end) { return end.address().is_v6(); });
  return endpoints;
}

}  // namespace

/// Outlives its socket while a report or an operation still refers to it.
class TcpSocket::Channel : public std::enable_shared_from_this<Channel> {
public:
  Channel(Options options, Reports reports)
      : _options(std::move(options)),
        _reports(std::move(reports)),
        _deadline(G_Clock->frame() + framesIn(_options.connectTimeout)) {}

  // Kept out of the constructor because `shared_from_this` needs a shared pointer that already
  // owns the Channel.
  void start() {
    // The pointer taken for the call keeps the Channel alive until `poll` returns, even if a
    // report destroys the TcpSocket.
    _polling = G_Scheduler->every(_options.pollInterval, [this] { shared_from_this()->poll(); });
    attempt();
  }

  bool isConnected() const { return _state == State::Connected; }

  void send(std::string_view bytes) {
    if (!isConnected()) return;
    // Bytes left over mean that a wait for the socket is already pending. Its handler sends the
    // new ones after them; a write here would start a second wait.
    const bool isWaiting = !_unsent.empty();
    _unsent += bytes;
    if (!isWaiting) write();
  }

  void pauseReading(bool paused) { _paused = paused; }

  void close() {
    _state = State::Closed;
    _polling.cancel();
    _resolver.cancel();
    asio::error_code ignored;
    _socket.close(ignored);
  }

private:
  enum class State { Attempting, AttemptFailed, AttemptSucceeded, Connected, Closed };

  void attempt() {
    _state = State::Attempting;
    if (!std::in_range<std::uint16_t>(_options.port) || _options.host.empty()) {
      return endAttempt(asio::error::invalid_argument);
    }
    asio::error_code isName;
    const auto address = asio::ip::make_address(_options.host, isName);
    if (isName) return lookUp();
    connect({tcp::endpoint(address, static_cast<std::uint16_t>(_options.port))});
  }

  void lookUp() {
    auto found = [self = shared_from_this()](asio::error_code error, const auto& results) {
      if (error) return self->endAttempt(error);
      // After a close the state is no longer Attempting, and connecting would open the socket
      // again.
      if (self->_state == State::Attempting) self->connect(ipv6First(results));
    };
    _resolver.async_resolve(_options.host, std::to_string(_options.port),
                            tcp::resolver::numeric_service, std::move(found));
  }

  void connect(const std::vector<tcp::endpoint>& endpoints) {
    asio::async_connect(_socket, endpoints,
                        [self = shared_from_this()](asio::error_code error, const tcp::endpoint&) {
                          self->endAttempt(error);
                        });
  }

  void endAttempt(asio::error_code error) {
    if (_state != State::Attempting) return;
    // `read` and `write` rely on would_block; a socket that cannot be set up for it counts as a
    // failed attempt.
    if (!error) _socket.non_blocking(true, error);
    if (!error) _socket.set_option(tcp::no_delay(true), error);
    _state = error ? State::AttemptFailed : State::AttemptSucceeded;
    if (error) _error = error;
  }

  void poll() {
    G_Sockets->pump();
    if (isConnected()) return read();
    // Looked at before the deadline, so a connect that finished in time still counts. The state
    // changes first, so that the report can already send.
    if (_state == State::AttemptSucceeded) {
      _state = State::Connected;
      return _reports.connected();
    }
    if (G_Clock->frame() >= _deadline) return end(CloseReason::ConnectFailed);
    if (_state == State::AttemptFailed) attempt();
  }

  void read() {
    std::array<char, PIECE_BYTES> piece;
    // A report may pause or close the socket, so both are checked before each piece. One poll
    // reads at most 64 pieces of 64 KiB, 4 MiB in all.
    for (int count = 0; count < MOST_PIECES_PER_POLL && isConnected() && !_paused; ++count) {
      const std::size_t size = _socket.read_some(asio::buffer(piece), _error);
      if (_error == asio::error::would_block) return;
      if (_error) return end(CloseReason::Lost);
      guarded([&] { _reports.received({piece.data(), size}); });
    }
  }

  /// A broken connection is left for `read` to find, after what the peer sent before it broke.
  void write() {
    asio::error_code error;
    // If 60 of 100 bytes are taken, the last 40 stay for the next write; on an error none are
    // erased here.
    _unsent.erase(0, _socket.write_some(asio::buffer(_unsent), error));
    if (error && error != asio::error::would_block) _unsent.clear();
    if (_unsent.empty()) return;
    _socket.async_wait(tcp::socket::wait_write, [self = shared_from_this()](asio::error_code) {
      if (self->isConnected()) self->write();
    });
  }

  void end(CloseReason reason) {
    logInfo("the socket to {}:{} is closed: {}", _options.host, _options.port, _error.message());
    close();
    _reports.closed(reason);
  }

  Options _options;
  Reports _reports;
  std::int64_t _deadline;
  State _state = State::Attempting;
  bool _paused = false;
  // What the log gives when the deadline passes before any attempt has failed.
  asio::error_code _error = asio::error::timed_out;
  tcp::resolver _resolver{G_Sockets->context()};
  tcp::socket _socket{G_Sockets->context()};
  std::string _unsent;
  Subscription _polling;
};

TcpSocket::TcpSocket(Options options, Reports reports)
    : _channel(std::make_shared<Channel>(std::move(options), std::move(reports))) {
  _channel->start();
}

TcpSocket::~TcpSocket() {
  close();
}

bool TcpSocket::isConnected() const {
  return _channel->isConnected();
}

void TcpSocket::send(std::string_view bytes) {
  _channel->send(bytes);
}

void TcpSocket::close() {
  _channel->close();
}

void TcpSocket::pauseReading(bool paused) {
  _channel->pauseReading(paused);
}

}  // namespace vorla
