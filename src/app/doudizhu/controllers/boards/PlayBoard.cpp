/*
 * Translates keys and the clock into calls on the delegate, which holds the cards and decides what
 * happens to them.
 */
#include "app/doudizhu/controllers/boards/PlayBoard.h"

#include "app/doudizhu/configs/Events.h"
#include "app/lobby/common/Settings.h"

namespace vorla::ddz {

PlayBoard::PlayBoard(PlayBoardDelegate& delegate, std::string_view layout, int seconds,
                     std::string_view clockPlace)
    : TurnBoard(layout, seconds, clockPlace), _delegate(delegate) {}

void PlayBoard::giveNextHint() {
  // Asked for once per board and then kept, so repeated presses walk through one fixed list.
  if (!_hintCards) _hintCards = _delegate.getHintableCards();
  if (_hintCards->empty()) return _delegate.onPlayerNeedCardHint(std::nullopt);
  // The index wraps around: with three hints, four presses give 0, 1, 2 and 0 again. The empty
  // case has to return earlier, as the remainder by zero is undefined.
  _delegate.onPlayerNeedCardHint((*_hintCards)[_hintTimes++ % _hintCards->size()]);
}

void PlayBoard::expire(bool automatic) {
  if (G_Settings->GLOBAL_ISDANJI) announceOfflineExpiry();
  // Checked after the event, so a board that the offline move has closed doesn't report a second
  // time.
  if (isRunning()) _delegate.onTurnSendCardTimedout(automatic);
}

void PlayBoard::announceOfflineExpiry() {
  G_Events->dispatch(Events::ExpireEvent);
}

bool PlayBoard::onKeypadUp() {
  if (!_delegate.haveCardsAlreadyTopSelected()) _delegate.onPlayerWantLiftUpCard();
  return true;
}

bool PlayBoard::onKeypadDown() {
  if (_delegate.haveCardsAlreadyTopSelected()) {
    _delegate.onPlayerWantPutDownCard();
  } else {
    onHintKey();
  }
  return true;
}

}  // namespace vorla::ddz
