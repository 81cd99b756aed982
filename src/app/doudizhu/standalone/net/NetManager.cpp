#include "app/doudizhu/standalone/net/NetManager.h"

#include <fstream>

#include "app/doudizhu/rpc/RPCProxy.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/storage/FileSystem.h"

namespace vorla::ddz {
namespace {

constexpr Seconds DRAIN_PERIOD = 0.1;
constexpr std::string_view SENT_LOG = "receive.txt";

void toHub(const DoudizhuFrame& frame) {
  G_RPCProxy->networkMessageHandler(Protocol::Command{frame.command}, frame.body);
}

/// The bodies carry the logins, so only their lengths are noted.
void noteSent(std::uint32_t command, std::string_view body) {
  std::ofstream log(G_Files->writablePath(SENT_LOG), std::ios::app | std::ios::binary);
  log << fmt::format("send----------------{}:   {} bytes\n", command, body.size());
  if (!log) logWarning("{} cannot be written", SENT_LOG);
}

}  // namespace

NetManager::NetManager() : _sink(toHub) {}

NetManager::~NetManager() {
  if (_scnet && G_RPCProxy) G_RPCProxy->sendThrough({});
}

void NetManager::init(const std::string& host, int port, bool retry) {
  if (_scnet) _scnet->close();
  _scnet = std::make_unique<SocketNet>(host, port, retry);
  _status = _scnet->statusChanged.connect([](ConnectionState state) {
    if (G_RPCProxy) G_RPCProxy->dispatchEvent(Events::Network::StatusChange, state);
  });
  if (G_RPCProxy) {
    G_RPCProxy->sendThrough(
        [this](const DoudizhuFrame& frame) { sendMessage(frame.command, frame.body); });
  }
  if (!_drain.active()) _drain = G_Scheduler->every(DRAIN_PERIOD, [this] { update(); });
}

void NetManager::receiveMsg(DoudizhuFrame frame) {
  _queue.push_back(std::move(frame));
}

void NetManager::update() {
  while (!_queue.empty()) {
    // Off the queue first, so that a frame which the hub refuses is not offered again.
    const DoudizhuFrame frame = std::move(_queue.front());
    _queue.pop_front();
    try {
      _sink(frame);
    } catch (const std::exception& refusal) {
      logWarning("the hub refused a frame of command {}: {}", frame.command, refusal.what());
    }
  }
}

void NetManager::sendMessage(std::uint32_t command, std::string_view body) {
  noteSent(command, body);
  if (_scnet) _scnet->sendMessage(command, SocketNet::SENDER, SocketNet::RECEIVER, body);
}

}  // namespace vorla::ddz
