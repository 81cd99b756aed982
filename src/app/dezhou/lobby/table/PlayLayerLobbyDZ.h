#pragma once

#include <functional>

#include "app/dezhou/common/records/TableRecordsDZ.h"
#include "app/lobby/mainmgr/module/VorlaModuleLayer.h"

namespace vorla::dz {

/// The table, opened from the server's snapshot. For now only its felt and the way back to the
/// rooms.
class PlayLayerLobbyDZ : public VorlaModuleLayer {
public:
  PlayLayerLobbyDZ(VorlaModuleMgr& moduleMgr, TableSnapshotDZ snapshot,
                   std::function<void()> toRooms)
      : VorlaModuleLayer(moduleMgr), _data(std::move(snapshot)), _toRooms(std::move(toRooms)) {}

  const TableSnapshotDZ& GetSnapshot() const { return _data; }

private:
  void OnCreate() override;
  void OnKeypadBack() override { _toRooms(); }

  TableSnapshotDZ _data;
  std::function<void()> _toRooms;
};

}  // namespace vorla::dz
