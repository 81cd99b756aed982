#pragma once

#include "app/lobby/network/Connection.h"
#include "app/lobby/network/OfflineResponder.h"
#include "engine/core/Global.h"

namespace vorla {

/// The connection to the hall server. In offline mode a responder answers in its place.
class VorlaNetworkMgr : public Connection {
public:
  VorlaNetworkMgr();

  void SendMsg(VorlaCommand code, const Json& data = {}, bool withEvent = true) override;

  void SetOfflineResponder(std::unique_ptr<OfflineResponder> responder);

private:
  std::unique_ptr<OfflineResponder> _offlineResponder;
};

inline Global<VorlaNetworkMgr> G_VorlaNetworkMgr{"G_VorlaNetworkMgr"};

}  // namespace vorla
