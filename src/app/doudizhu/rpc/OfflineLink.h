#pragma once

#include "app/doudizhu/rpc/DoudizhuRequest.h"
#include "app/doudizhu/single/SConnector.h"
#include "app/lobby/userdata/offline/OfflineData.h"

namespace vorla::ddz {

/// Takes the socket's place offline. It answers the binding itself, hands all else to the offline
/// server, and has the hall show the result a while after the game.
class OfflineLink {
public:
  static constexpr Seconds RETURN_DELAY = 5;

  using Receiver = std::function<void(Protocol::Command, const Json& reply)>;

  explicit OfflineLink(Receiver receiver);

  /// The replies come before this returns.
  void send(const DoudizhuRequest& request);

  /// The result of a game that has already ended is still announced.
  void abandonGame() { _server.abandonGame(); }

private:
  void onReply(const Json& reply);
  void DelaySwitch();
  std::vector<OfflineData::OfflinePlayer> players() const;

  Receiver _receiver;
  SConnector _server;
  Subscription _timeouts;
  Subscription _pendingReturn;
};

}  // namespace vorla::ddz
