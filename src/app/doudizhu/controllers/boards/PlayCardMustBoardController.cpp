/*
 * Offers the send button alone, with no pass or hint button; hints come from the Down key through
 * PlayBoard.
 */
#include "app/doudizhu/controllers/boards/PlayCardMustBoardController.h"

#include "app/doudizhu/configs/AppConfig.h"

namespace vorla::ddz {

PlayCardMustBoardController::PlayCardMustBoardController(PlayBoardDelegate& delegate)
    : PlayBoard(delegate, "ccb/PlayCardMustBoard", AppConfig::SendCardTimeout) {}

void PlayCardMustBoardController::OnCreate() {
  bindMainButton("btnConfirm", [this] { _delegate.onPlayerWantSendCard(); });
}

}  // namespace vorla::ddz
