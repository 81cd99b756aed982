#pragma once

#include "app/doudizhu/controllers/boards/PlayBoard.h"

namespace vorla::ddz {

/// The player follows a rival play, and may pass. With nothing to beat it, the clock is short.
class PlayCardOptionBoardController : public PlayBoard {
public:
  static constexpr std::string_view NAME = "playcardoptionboard";

  PlayCardOptionBoardController(PlayBoardDelegate& delegate, bool canBeat);

protected:
  void OnCreate() override;
  void onTimerExpire() override { expire(/*automatic=*/!_canBeat); }
  void onHintKey() override { press(find("btnHint")); }
  bool onKeypadBack() override {
    press(find("btnGiveup"));
    return true;
  }

private:
  /// Any button shows that the player has understood the board.
  static std::function<void()> endingHelp(std::function<void()> action);

  bool _canBeat;
};

}  // namespace vorla::ddz
