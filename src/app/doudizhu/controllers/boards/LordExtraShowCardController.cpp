/*
 * Offers a single button that sends the selected cards, and decides who hears that the time is up.
 */
#include "app/doudizhu/controllers/boards/LordExtraShowCardController.h"

#include "app/doudizhu/configs/AppConfig.h"
#include "app/lobby/common/Settings.h"

namespace vorla::ddz {

LordExtraShowCardController::LordExtraShowCardController(PlayBoardDelegate& delegate)
    : PlayBoard(delegate, "ccb/LordExtraShowCard", AppConfig::SendCardTimeout, "clockPlaceholder") {
}

void LordExtraShowCardController::OnCreate() {
  bindMainButton("btnSendCard", [this] { _delegate.onPlayerWantSendCard(); });
}

void LordExtraShowCardController::onTimerExpire() {
  // Offline only the event goes out and the delegate isn't told here, unlike PlayBoard::expire(),
  // which may do both.
  if (G_Settings->GLOBAL_ISDANJI) {
    announceOfflineExpiry();
  } else {
    _delegate.onTurnSendCardTimedout(/*automatic=*/false);
  }
}

}  // namespace vorla::ddz
