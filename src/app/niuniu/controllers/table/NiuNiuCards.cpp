/*
 * Passes the table's card steps on to the hands; setPushCards and removeAllCards first cancel a
 * deal waiting in dealPacer, so it cannot run afterwards.
 */
#include "app/niuniu/controllers/table/NiuNiuController.h"

namespace vorla::nn {

void NiuNiuController::setPushCards(const Hands& pushed) {
  clock->HideClock();
  dealPacer.cancel();
  hands->setPushCards(pushed);
}

void NiuNiuController::showPushCards(const Hands& pushed) {
  hands->showPushCards(pushed);
}

void NiuNiuController::removeAllCards() {
  dealPacer.cancel();
  hands->removeAllCards();
}

void NiuNiuController::openAllCards() {
  hands->openAllCards();
}

}  // namespace vorla::nn
