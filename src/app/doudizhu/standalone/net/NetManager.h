#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/doudizhu/rpc/DoudizhuFrame.h"
#include "app/doudizhu/standalone/net/SocketNet.h"
#include "engine/core/Global.h"
#include "engine/core/events/Subscription.h"

namespace vorla::ddz {

/// Owns the shell's socket, and hands what it reads to the hub every 0.1 s, in arrival order.
class NetManager {
public:
  /// Where the drained frames go; the hub's entry unless a test says otherwise.
  using Sink = std::function<void(const DoudizhuFrame& frame)>;

  NetManager();
  NetManager(const NetManager&) = delete;
  NetManager& operator=(const NetManager&) = delete;
  ~NetManager();

  /// Closes the earlier socket; the queue keeps what it holds. From then on the hub's requests go
  /// out through this socket, and its changes of state are the hub's.
  void init(const std::string& host, int port, bool retry);

  void receiveMsg(DoudizhuFrame frame);
  void update();

  /// Notes the message in "receive.txt" of the data folder, then sends it.
  void sendMessage(std::uint32_t command, std::string_view body);

  void setSink(Sink sink) { _sink = std::move(sink); }
  std::size_t queued() const { return _queue.size(); }
  SocketNet* socket() const { return _scnet.get(); }

private:
  std::unique_ptr<SocketNet> _scnet;
  std::deque<DoudizhuFrame> _queue;
  Sink _sink;
  Subscription _drain;
  Subscription _status;
};

inline Global<NetManager> G_NetManager{"G_NetManager"};

}  // namespace vorla::ddz
