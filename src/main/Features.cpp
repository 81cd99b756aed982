#include "main/Features.h"

#include "app/doudizhu/scenes/DoudizhuFeature.h"
#include "app/lobby/contest/ContestFeature.h"
#include "app/lobby/lobby/PlayerBoxes.h"
#include "app/lobby/lobby/home/VorlaModuleMgrLobby.h"
#include "app/lobby/login/VorlaModuleMgrLogin.h"
#include "app/lobby/mainmgr/dialogs/Dialogs.h"

namespace vorla {

void RegisterFeatures() {
  RegisterDialogs();
  RegisterLogin();
  RegisterPlayerBoxes();
  RegisterContests();
  RegisterLobby();
  ddz::RegisterDoudizhu();
}

}  // namespace vorla
