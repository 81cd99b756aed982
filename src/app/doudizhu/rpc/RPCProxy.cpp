/*
 * Sends requests out and turns the replies into events on one bus. A request goes to the offline
 * link, to the replacement outlet if one is set, or to the hub's own socket. Replies from the
 * offline link and the socket meet in networkMessageHandler, where the command picks a service and
 * the reply's code picks the handler that raises the event. The constructor fills the service
 * tables before it listens to the socket, so no frame finds them half built.
 */
#include "app/doudizhu/rpc/RPCProxy.h"

#include "app/doudizhu/rpc/OfflineLink.h"
#include "app/doudizhu/services/BroadCastRPCService.h"
#include "app/doudizhu/services/GameRPCService.h"
#include "app/doudizhu/services/HeartBeatRPCService.h"
#include "app/doudizhu/services/LoginRPCService.h"
#include "app/doudizhu/services/PropsRPCService.h"
#include "app/doudizhu/services/SytemRPCService.h"
#include "app/lobby/common/Settings.h"
#include "engine/core/Log.h"

namespace vorla::ddz {
namespace {

using Protocol::Command;

constexpr std::uint32_t SENDER = 1;
constexpr std::uint32_t RECEIVER = 2;

}  // namespace

RPCProxy::RPCProxy() {
  for (const auto routes :
       {LoginRPCService::routes, GameRPCService::routes, HeartBeatRPCService::routes,
        BroadCastRPCService::routes, SytemRPCService::routes, PropsRPCService::routes}) {
    registerService(routes());
  }
  _status = _socket.statusChanged.connect(
      [this](ConnectionState state) { _events.dispatch(Events::Network::StatusChange, state); });
  _frames = _socket.received.connect([this](const DoudizhuFrame& frame) {
    networkMessageHandler(Command{frame.command}, frame.body);
  });
}

// Defined here, where OfflineLink is a complete type, because the unique_ptr member has to be able
// to delete it.
RPCProxy::~RPCProxy() = default;

void RPCProxy::connect(const std::string& host, int port) {
  _socket.connect(host, port);
}

void RPCProxy::close() {
  if (_offline) _offline->abandonGame();
  _socket.closeConnection();
}

void RPCProxy::sendRequest(const DoudizhuRequest& request) {
  if (G_Settings->GLOBAL_ISDANJI) return offline().send(request);
  const auto command = static_cast<std::uint32_t>(request.command);
  const DoudizhuFrame frame{command, SENDER, RECEIVER, request.body.dump()};
  _outlet ? _outlet(frame) : _socket.sendMessage(frame);
}

void RPCProxy::networkMessageHandler(Command command, std::string_view body) {
  const auto number = static_cast<std::uint32_t>(command);
  if (!isKnown(command)) return logWarning("Receive an invalid network packet: {}", number);
  const auto service = _services.find(command);
  // A known command without a registered service is passed over silently, unlike an unknown
  // number, which is logged above.
  if (service == _services.end()) return;

  // Text that does not parse becomes a default Json, which has no code, so handleReply refuses it
  // like any other reply without one.
  const Json message = Json::parse(body).value_or(Json());
  logDebug("received {} of service {}", message["code"].integerOr(-1), number);
  // A BadMessage thrown while the reply is handled costs that one reply; other exceptions pass
  // through to the caller.
  try {
    handleReply(service->second, message);
  } catch (const BadMessage& flaw) {
    logWarning("dropped reply {} of command {}: {}", message["code"].integerOr(-1), number,
               flaw.what());
  }
}

void RPCProxy::registerService(const ReplyRoutes& routes) {
  Service& service = _services[routes.service];
  service.otherwise = routes.otherwise;
  for (const ReplyRoute& row : routes.rows) {
    expect(row.service == routes.service, fmt::format("reply {} of another service", row.code));
    // emplace keeps an existing entry and returns false, so a code listed twice for a service
    // fails the check below instead of being ignored.
    const bool isNew = service.handlers.emplace(row.code, row.handler).second;
    expect(isNew, fmt::format("service method registered: {}", row.code));
  }
}

// Builds the link at the first offline request. Its replies are dumped to text again so that they
// take the same path of parsing and dispatch as a network frame.
OfflineLink& RPCProxy::offline() {
  if (!_offline) {
    _offline = std::make_unique<OfflineLink>([this](Command command, const Json& reply) {
      networkMessageHandler(command, reply.dump());
    });
  }
  return *_offline;
}

void RPCProxy::handleReply(const Service& service, const Json& message) {
  const auto code = message["code"].smallInteger();
  if (!code) throw BadMessage("no JSON object with a code");

  const auto row = service.handlers.find(*code);
  // A code without a row falls back to the service's otherwise; if that is empty too, the reply is
  // dropped. With rows for 1 and 2, code 3 goes to otherwise.
  const ReplyHandler& handler = row != service.handlers.end() ? row->second : service.otherwise;
  if (handler) handler(_events, {*code, message["data"]});
}

}  // namespace vorla::ddz
