/*
 * Cuts the client's byte stream into frames, records the requests in them and answers those whose
 * service is not stalled. The desk is offered a request first; what it declines is routed by
 * service, and game requests reach the table only over a bound connection. Replies from the table
 * and the desk come back through push, where tamper may alter a message or, by returning null,
 * drop it.
 */
#include "peers/doudizhu/DoudizhuPeer.h"

#include <cstring>

#include <arpa/inet.h>

#include "engine/core/Fault.h"

namespace vorla::test {
namespace {

constexpr int ALIVE = 0;
constexpr int GUEST = 0;
constexpr int BIND = 7;
constexpr int BOUND = 8;
constexpr int LOGGED_IN = 10;
constexpr int GRAB_RESULT = 108;
constexpr int NOT_LOGGED_IN = 1000;

/// In network byte order. The length does not count itself.
struct Header {
  std::uint32_t length;
  std::uint32_t command;
  std::uint32_t sender;
  std::uint32_t receiver;
};

// The four fields take 16 bytes and the length leaves out its own 4, so this is 12. A body of 30
// bytes is sent with a length of 42.
constexpr std::size_t COUNTED_HEADER = sizeof(Header) - sizeof(Header::length);

}  // namespace

// The table speaks for Game alone, so its callback fixes the service, while the desk names one per
// reply. The desk keeps a reference to the table, which is therefore declared before it.
DoudizhuPeer::DoudizhuPeer(int port)
    : TcpPeer(port),
      table([this](int code, const Json& data) { push(Game, code, data); }),
      desk([this](std::uint32_t service, int code,
                  const Json& data) { push(static_cast<Service>(service), code, data); },
           table) {}

void DoudizhuPeer::push(Service service, int code, const Json& data) {
  const Json message = tamper(Json::object({{"code", code}, {"data", data}}));
  if (!message.isNull()) pushBody(service, message.dump());
}

void DoudizhuPeer::pushBody(std::uint32_t command, std::string_view body) {
  const Header header{htonl(COUNTED_HEADER + body.size()), htonl(command), 0, 0};
  write({reinterpret_cast<const char*>(&header), sizeof header});
  write(body);
}

std::vector<Json> DoudizhuPeer::received(Service service, int type) const {
  std::vector<Json> bodies;
  for (const Request& request : _requests) {
    if (request.service == service && request.body["t"].integer() == type) {
      bodies.push_back(request.body);
    }
  }
  return bodies;
}

void DoudizhuPeer::tick() {
  TcpPeer::tick();
  if (isBound()) table.tick();
  desk.tick();
}

void DoudizhuPeer::consume(std::string& unread) {
  // One read may bring several frames or only part of one. An unfinished frame stays in unread
  // until more bytes arrive.
  for (Header header{}; unread.size() >= sizeof header;) {
    std::memcpy(&header, unread.data(), sizeof header);
    expect(ntohl(header.length) > COUNTED_HEADER && ntohl(header.sender) == 1 &&
               ntohl(header.receiver) == 2,
           "the Doudizhu stand-in got a bad header");
    const std::size_t bodySize = ntohl(header.length) - COUNTED_HEADER;
    if (unread.size() < sizeof header + bodySize) return;

    // A body that does not parse becomes an empty Json, which the type check below then catches.
    const Json body = Json::parse(unread.substr(sizeof header, bodySize)).value_or(Json());
    unread.erase(0, sizeof header + bodySize);
    expect(body["t"].isNumber(), "the Doudizhu stand-in got a request without a type");
    const Request request{static_cast<Service>(ntohl(header.command)), body};
    // Recorded before the stall check, so that received() also shows requests left unanswered.
    _requests.push_back(request);
    if (!_stalled.contains(request.service)) answer(request);
  }
}

void DoudizhuPeer::answer(const Request& request) {
  if (desk.onRequest(request.service, request.body)) return;
  switch (request.service) {
    case HeartBeat: return push(HeartBeat, ALIVE);
    case Login: return bind(request.body);
    case Game: return isBound() ? table.onRequest(request.body) : push(Game, NOT_LOGGED_IN);
    case Props: return push(Props, GRAB_RESULT, tableFixture("grabResult"));
    default: return;
  }
}

void DoudizhuPeer::bind(const Json& request) {
  if (request["t"].integer() == GUEST) return logIn(request);
  // A connection that has logged its player in is that player's already.
  if (isBound() && request["t"].integer() == BIND && request["uid"] == player["uid"]) {
    return push(Login, BOUND);
  }
  expect(request["t"].integer() == BIND && request["uid"].isNumber() &&
             request["password"].text() == PASSWORD,
         "the Doudizhu stand-in got a bad binding");
  // Holding the connection's number instead of a flag lets a binding lapse by itself: isBound()
  // fails as soon as the count moves on.
  _boundConnection = connectionCount();
  push(Login, BOUND);
}

void DoudizhuPeer::logIn(const Json& request) {
  expect(!request["d"].textOr().empty() && request["t"].isNumber(),
         "the Doudizhu stand-in got a guest login without a device");
  _boundConnection = connectionCount();
  push(Login, LOGGED_IN, player);
}

}  // namespace vorla::test
