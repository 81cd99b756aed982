#pragma once

#include "app/lobby/mainmgr/module/VorlaModuleMgr.h"

namespace vorla::nn {

/// The Niuniu module: one table, on the hall connection. What the lobby hands over is not needed.
class VorlaModuleMgrNN : public VorlaModuleMgr {
public:
  static constexpr std::string_view CLASS_PATH = "src.app.niuniu.VorlaModuleMgrNN";

protected:
  void OnLoadingOver() override;
  void OnChangeModule() override {}
};

}  // namespace vorla::nn
