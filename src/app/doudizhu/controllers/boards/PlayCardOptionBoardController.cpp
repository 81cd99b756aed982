/*
 * Binds the pass, hint and play buttons, each of which also ends the novice help. When the player
 * can't beat the rival play, the board gets 5 seconds instead of the usual limit and its play
 * button is switched off.
 */
#include "app/doudizhu/controllers/boards/PlayCardOptionBoardController.h"

#include "app/doudizhu/configs/AppConfig.h"
#include "engine/widget/Widget.h"

namespace vorla::ddz {
namespace {

constexpr int CANNOT_BEAT_TIMEOUT = 5;
constexpr std::string_view NOVICE_FLAG = "ConfirmOrGiveup";

}  // namespace

PlayCardOptionBoardController::PlayCardOptionBoardController(PlayBoardDelegate& delegate,
                                                             bool canBeat)
    : PlayBoard(delegate, "ccb/PlayCardOptionBoard",
                canBeat ? AppConfig::SendCardTimeout : CANNOT_BEAT_TIMEOUT),
      _canBeat(canBeat) {}

void PlayCardOptionBoardController::OnCreate() {
  // A disabled play button leaves passing and hints open to the player.
  bindButton("btnGiveup", endingHelp([this] { _delegate.onPlayerGiveupSendCard(); }));
  bindButton("btnHint", endingHelp([this] { giveNextHint(); }));
  const auto play =
      bindMainButton("btnConfirm", endingHelp([this] { _delegate.onPlayerWantSendCard(); }));
  if (!_canBeat) {
    play->setHighlighted(false);
    play->setEnabled(false);
  }
  showHelpToNovices(NOVICE_FLAG);
}

// Wraps an action so that the flag is recorded before it runs, because the action may lead the
// table to close this board. The lambda holds the action itself and no pointer to the board.
std::function<void()> PlayCardOptionBoardController::endingHelp(std::function<void()> action) {
  return [action = std::move(action)] {
    onCheckNovice(NOVICE_FLAG);
    action();
  };
}

}  // namespace vorla::ddz
