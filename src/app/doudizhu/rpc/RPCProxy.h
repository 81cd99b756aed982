#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "app/doudizhu/configs/Events.h"
#include "app/doudizhu/rpc/DoudizhuRequest.h"
#include "app/doudizhu/rpc/NetworkTcpSocket.h"
#include "app/doudizhu/rpc/ReplyRoutes.h"
#include "engine/scene/Node.h"

namespace vorla::ddz {

class OfflineLink;

/// The hub: the one link to the Doudizhu server, or offline to the built-in one. It sends what the
/// services build, and raises the events of `Events::Network` for what arrives.
class RPCProxy {
public:
  RPCProxy();
  ~RPCProxy();

  /// Closes any earlier connection first.
  void connect(const std::string& host, int port);

  /// Offline, this ends the game that is under way.
  void close();

  /// From now on the requests go out through another connection, one that hands what it reads to
  /// `networkMessageHandler`; none sends them through the hub's own again.
  using Outlet = std::function<void(const DoudizhuFrame& frame)>;
  void sendThrough(Outlet outlet) { _outlet = std::move(outlet); }
  ConnectionState getConnState() const { return _socket.getNetworkStatus(); }

  /// `sendRequest(GameRPCService::callLord(true))`. Nothing is queued or repeated. Offline, the
  /// replies are raised before this returns.
  void sendRequest(const DoudizhuRequest& request);

  /// The handler, which takes the payload or nothing, hears while the node is on the scene.
  template <class Payload, class Handler>
  Ticket addEventListener(Node& owner, const EventKey<Payload>& event, Handler handler) {
    return owner.keep(_events.subscribe(event, std::move(handler), {.owner = owner}));
  }

  template <class Payload, class Handler>
  [[nodiscard]] Subscription addEventListener(const EventKey<Payload>& event, Handler handler) {
    return _events.subscribe(event, std::move(handler));
  }

  /// Raises an event on the hub, as a reply would.
  template <class Payload>
  void dispatchEvent(const EventKey<Payload>& event, const std::type_identity_t<Payload>& payload) {
    _events.dispatch(event, payload);
  }
  void dispatchEvent(const EventKey<>& event) { _events.dispatch(event); }

  /// Handles one received frame. What cannot be understood is logged and dropped.
  void networkMessageHandler(Protocol::Command command, std::string_view body);

private:
  struct Service {
    std::map<int, ReplyHandler> handlers;
    ReplyHandler otherwise;
  };

  void registerService(const ReplyRoutes& routes);
  OfflineLink& offline();
  void handleReply(const Service& service, const Json& message);

  EventBus _events;
  std::map<Protocol::Command, Service> _services;
  NetworkTcpSocket _socket;
  std::unique_ptr<OfflineLink> _offline;
  Outlet _outlet;
  Subscription _status;
  Subscription _frames;
};

inline Global<RPCProxy> G_RPCProxy{"G_RPCProxy"};

}  // namespace vorla::ddz
