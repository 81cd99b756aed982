/*
 * Builds the registration through which Hold'em is entered: its name, class path and resource
 * folder, a function that makes the module manager from the server's reply, and one that registers
 * the message boxes. Building it runs neither function.
 */
#include "app/dezhou/DezhouGame.h"

#include "app/dezhou/VorlaModuleMgrDZ.h"
#include "app/dezhou/lobby/BoxesDZ.h"
#include "app/dezhou/lobby/TableBoxesDZ.h"
#include "app/dezhou/lobby/hall/ExitRetainDZ.h"
#include "app/dezhou/lobby/help/HallHelpDZ.h"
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
      .registerBoxes = RegisterBoxes,
  };
}

}  // namespace vorla::dz
