#pragma once

#include "app/lobby/mainmgr/module/VorlaModuleLayer.h"
#include "app/lobby/userdata/records/contest/ContestRoom.h"

namespace vorla::ddz {

/// Leads to the table: through the wait for a red-envelope round, through the countdown of a
/// contest's first round, or directly.
class VorlaModuleLayerDDZ : public VorlaModuleLayer {
public:
  VorlaModuleLayerDDZ(VorlaModuleMgr& moduleMgr, ContestRoom roomDetail);

private:
  void OnShow() override;
  void StartCallFun();

  ContestRoom _roomDetail;
};

}  // namespace vorla::ddz
