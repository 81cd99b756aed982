/*
 * Calls the registration function of one hall area after another, from the dialogs to the
 * introduction, and keeps no state of its own.
 */
#include "main/Features.h"

#include "app/lobby/contest/ContestFeature.h"
#include "app/lobby/contest/podium/PrizeFeature.h"
#include "app/lobby/lobby/PlayerBoxes.h"
#include "app/lobby/lobby/activity/Activities.h"
#include "app/lobby/lobby/gifts/GiftBoxes.h"
#include "app/lobby/lobby/goldsquare/GoldSquareBoxes.h"
#include "app/lobby/lobby/home/VorlaModuleMgrLobby.h"
#include "app/lobby/lobby/introduce/Introduction.h"
#include "app/lobby/lobby/shop/Shop.h"
#include "app/lobby/lobby/wheel/Wheel.h"
#include "app/lobby/login/VorlaModuleMgrLogin.h"
#include "app/lobby/mainmgr/dialogs/Dialogs.h"

namespace vorla {

// The Application constructor calls this once its parts exist, just before the games register. A
// new area of the hall needs its own call here.
void RegisterFeatures() {
  RegisterDialogs();
  RegisterLogin();
  RegisterPlayerBoxes();
  RegisterContests();
  RegisterPrizes();
  RegisterLobby();
  RegisterShop();
  RegisterGiftBoxes();
  RegisterWheel();
  RegisterActivities();
  RegisterGoldSquareBoxes();
  RegisterIntroduction();
}

}  // namespace vorla
