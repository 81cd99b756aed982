#pragma once

#include "app/doudizhu/rpc/ConnectionState.h"
#include "app/lobby/mainmgr/module/VorlaModuleMgr.h"
#include "app/lobby/userdata/records/contest/ContestRoom.h"
#include "engine/render/picture/Frame.h"

namespace vorla::ddz {

/// One visit to a Doudizhu contest. It holds the hub's connection, and shows the wait screen until
/// the sheets are in and the server has answered.
class VorlaModuleMgrDDZ : public VorlaModuleMgr {
public:
  /// For the connection, before the player is sent back to the lobby.
  static constexpr Seconds PATIENCE = 30;

  VorlaModuleMgrDDZ(ModuleStart start, ContestRoom roomDetail);

private:
  void OnShow() override;
  void OnClose() override;
  void OwnLoading() override;
  void OnLoadingOver() override;
  void OnChangeModule() override {}

  void connect();
  void handleNetworkStatusChanged(ConnectionState state);
  void giveUpConnecting() const;

  ContestRoom _roomDetail;
  Frame _felt;  ///< asked for early, so that it is decoded behind the loading screen
  bool _isConnect = false;
};

}  // namespace vorla::ddz
