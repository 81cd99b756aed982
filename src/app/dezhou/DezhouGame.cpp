#include "app/dezhou/DezhouGame.h"

#include "app/dezhou/VorlaModuleMgrDZ.h"
#include "app/dezhou/lobby/BoxesDZ.h"
#include "app/dezhou/lobby/TableBoxesDZ.h"
#include "app/dezhou/lobby/hall/ExitRetainDZ.h"
#include "app/dezhou/lobby/help/HallHelpDZ.h"
#include "app/dezhou/userdata/DZData.h"
#include "app/lobby/mainmgr/box/VorlaMsgBoxDefine.h"

namespace vorla::dz {
namespace {

void RegisterBoxes() {
  G_VorlaMsgBoxDefine->Register<ExitRetainDZ>(BoxesDZ::ExitRetainDZ);
  G_VorlaMsgBoxDefine->Register<HallHelpDZ>(BoxesDZ::HallHelpDZ);
  RegisterTableBoxesDZ();
}

}  // namespace

GameRegistration DezhouGame() {
  return {
      .name = "dezhou",
      .classPaths = {"src.app.dezhou.VorlaModuleMgrDZ"},
      .createGame =
          [](const std::optional<EnterGameReply>& server) {
            return create<VorlaModuleMgrDZ>(server);
          },
      .resourceFolders = {"res/dezhou"},
      .publish = [] { return std::make_shared<Published<DZData>>(G_DZData); },
      .registerBoxes = RegisterBoxes,
  };
}

}  // namespace vorla::dz
