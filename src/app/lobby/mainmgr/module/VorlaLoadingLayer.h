#pragma once

#include "app/lobby/mainmgr/module/VorlaModuleLayer.h"

namespace vorla {

/// What a module shows while its sprite sheets load.
class VorlaLoadingLayer : public VorlaModuleLayer {
public:
  using VorlaModuleLayer::VorlaModuleLayer;

protected:
  void OnCreate() override;
  void OnShow() override;
  void OnKeypadBack() override {}
};

}  // namespace vorla
