#pragma once

#include <memory>
#include <optional>

#include "peers/GamePeers.h"
#include "peers/doudizhu/DoudizhuPeer.h"
#include "peers/doudizhu/StandInContest.h"

namespace vorla::test {

/// The stand-in Doudizhu server, and for the program the contests that the hall runs on it.
class DoudizhuPeers : public GamePeers {
public:
  DoudizhuPeers(HallPeer& hall, Use use);

  std::vector<Peer*> peers() override;
  std::vector<std::string> arguments() const override;

  DoudizhuPeer doudizhu;

private:
  std::optional<StandInContest> _contest;
};

std::unique_ptr<GamePeers> MakeDoudizhuPeers(HallPeer& hall, GamePeers::Use use);

}  // namespace vorla::test
