#pragma once

#include <optional>

#include "app/lobby/contest/progress/VorlaMsgBoxCountdown.h"

namespace vorla {

/// A stop between two games of a contest. Its buttons and its countdown lead back to the table;
/// only the Back key leaves the player in the lobby.
class VorlaMsgBoxInterval : public VorlaMsgBoxCountdown {
protected:
  VorlaMsgBoxInterval(std::string_view layout, int seconds, std::optional<int> rank = {})
      : VorlaMsgBoxCountdown(seconds), _layoutFile(layout), _rank(rank) {}

  void OnCreate() override;
  void OnTimeCounterOver() override;

private:
  std::string_view _layoutFile;
  std::optional<int> _rank;
};

class VorlaMsgBoxExtraTimeInGame : public VorlaMsgBoxInterval {
public:
  explicit VorlaMsgBoxExtraTimeInGame(int seconds)
      : VorlaMsgBoxInterval("csb_vl_extra_time_game.csb", seconds) {}

protected:
  bool IsShowAnimation() const override { return false; }
};

class VorlaMsgBoxRiseInGame : public VorlaMsgBoxInterval {
public:
  VorlaMsgBoxRiseInGame(int rank, int seconds)
      : VorlaMsgBoxInterval("csb_vl_rise_in_game.csb", seconds, rank) {}
};

class VorlaMsgBoxRiseInGameNew : public VorlaMsgBoxInterval {
public:
  VorlaMsgBoxRiseInGameNew(int rank, int seconds)
      : VorlaMsgBoxInterval("csb_vl_rise_in_game_new.csb", seconds, rank) {}
};

}  // namespace vorla
