/*
 * Owns the Doudizhu server and, for Use::Program only, the contests that tie the hall to it; the
 * launch arguments pass on the server's port and the password that a binding must present.
 */
#include "peers/doudizhu/DoudizhuPeers.h"

namespace vorla::test {

DoudizhuPeers::DoudizhuPeers(HallPeer& hall, Use use) {
  if (use == Use::Program) _contest.emplace(hall, doudizhu);
}

std::vector<Peer*> DoudizhuPeers::peers() {
  std::vector<Peer*> all{&doudizhu};
  if (_contest) all.push_back(&*_contest);
  return all;
}

std::vector<std::string> DoudizhuPeers::arguments() const {
  return {"--doudizhu-port", std::to_string(doudizhu.port()), "--ddz-bind-password",
          DoudizhuPeer::PASSWORD};
}

std::unique_ptr<GamePeers> MakeDoudizhuPeers(HallPeer& hall, GamePeers::Use use) {
  return std::make_unique<DoudizhuPeers>(hall, use);
}

}  // namespace vorla::test
