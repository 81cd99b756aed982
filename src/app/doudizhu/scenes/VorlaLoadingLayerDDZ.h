#pragma once

#include "app/lobby/mainmgr/module/VorlaModuleLayer.h"
#include "app/lobby/userdata/records/contest/ContestRoom.h"

namespace vorla::ddz {

/// The wait screen: it names the contest while the module loads and connects.
class VorlaLoadingLayerDDZ : public VorlaModuleLayer {
public:
  VorlaLoadingLayerDDZ(VorlaModuleMgr& moduleMgr, ContestRoom roomDetail);

private:
  void OnCreate() override;
  void OnShow() override;

  ContestRoom _roomDetail;
};

}  // namespace vorla::ddz
