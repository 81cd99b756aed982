#pragma once

#include "app/doudizhu/controllers/boards/PlayBoard.h"

namespace vorla::ddz {

/// The player leads, and must play.
class PlayCardMustBoardController : public PlayBoard {
public:
  static constexpr std::string_view NAME = "playcardmustboard";

  explicit PlayCardMustBoardController(PlayBoardDelegate& delegate);

protected:
  void OnCreate() override;
  void onTimerExpire() override { expire(/*automatic=*/false); }
};

}  // namespace vorla::ddz
