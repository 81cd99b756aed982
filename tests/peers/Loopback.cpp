/*
 * Wraps TCP sockets that never block, so that one thread can poll many of them. A Listener takes a
 * port and hands out connections as Streams, and both close their descriptors when they go.
 */
#include "peers/Loopback.h"

#include <array>
#include <cerrno>

#include <fmt/core.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/Fault.h"

namespace vorla::test {
namespace {

constexpr int SOCKET_FLAGS = SOCK_NONBLOCK | SOCK_CLOEXEC;
constexpr std::size_t PIECE_BYTES = 16 * 1024;

void enable(int descriptor, int level, int option) {
  const int on = 1;
  setsockopt(descriptor, level, option, &on, sizeof on);
}

int boundPort(int descriptor) {
  // The port has the same place in the addresses of both families.
  sockaddr_in6 address{};
  socklen_t size = sizeof address;
  getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &size);
  return ntohs(address.sin6_port);
}

}  // namespace

Stream::Stream(int descriptor) : _descriptor(descriptor) {
  // Sends small frames at once instead of holding them back to join them.
  enable(_descriptor, IPPROTO_TCP, TCP_NODELAY);
}

Stream::~Stream() {
  close(_descriptor);
}

bool Stream::readInto(std::string& bytes) {
  std::array<char, PIECE_BYTES> piece;
  bool moved = false;
  // Reads until nothing is waiting. The end of the stream or an error counts as movement once, and
  // later calls return false.
  while (_open) {
    const ssize_t size = recv(_descriptor, piece.data(), piece.size(), 0);
    if (size < 0 && errno == EAGAIN) break;
    moved = true;
    _open = size > 0;
    if (_open) bytes.append(piece.data(), size);
  }
  return moved;
}

std::size_t Stream::writeFrom(std::string& bytes, std::size_t limit) {
  const std::size_t wanted = std::min(bytes.size(), limit);
  // Without MSG_NOSIGNAL, writing to a closed connection would raise SIGPIPE. Fewer bytes may go
  // than wanted: if 60 of 100 are sent, 40 stay in the text.
  const ssize_t sent = wanted > 0 ? send(_descriptor, bytes.data(), wanted, MSG_NOSIGNAL) : 0;
  if (sent <= 0) return 0;
  bytes.erase(0, sent);
  return sent;
}

Listener::Listener(int port, std::string address) : _address(std::move(address)), _port(port) {
  bindPort();
  setListening(true);
}

Listener::~Listener() {
  close(_descriptor);
}

void Listener::setListening(bool listening) {
  if (listening) return expect(listen(_descriptor, SOMAXCONN) == 0, "cannot listen");
  // A socket cannot stop listening, so a new one takes the port, bound but refusing connections.
  close(_descriptor);
  bindPort();
}

std::unique_ptr<Stream> Listener::accept() {
  const int descriptor = accept4(_descriptor, nullptr, nullptr, SOCKET_FLAGS);
  return descriptor < 0 ? nullptr : std::make_unique<Stream>(descriptor);
}

void Listener::bindPort() {
  const addrinfo wanted{.ai_flags = AI_NUMERICHOST, .ai_socktype = SOCK_STREAM};
  addrinfo* found = nullptr;
  expect(getaddrinfo(_address.c_str(), std::to_string(_port).c_str(), &wanted, &found) == 0,
         _address + " is no address");
  _descriptor = socket(found->ai_family, SOCK_STREAM | SOCKET_FLAGS, 0);
  // Must precede bind, which could otherwise fail while old connections on the port linger.
  enable(_descriptor, SOL_SOCKET, SO_REUSEADDR);
  const bool bound = bind(_descriptor, found->ai_addr, found->ai_addrlen) == 0;
  freeaddrinfo(found);
  expect(bound, fmt::format("cannot take port {} of {}", _port, _address));
  // Port 0 lets the system choose. Keeping its choice makes a later bindPort take the same port.
  _port = boundPort(_descriptor);
}

}  // namespace vorla::test
