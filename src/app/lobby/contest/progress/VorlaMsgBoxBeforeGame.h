#pragma once

#include <string>

#include "app/lobby/contest/progress/VorlaMsgBoxCountdown.h"

namespace vorla {

/// Counts down to a timed contest. The start itself is the server's.
class VorlaMsgBoxBeforeGame : public VorlaMsgBoxCountdown {
public:
  VorlaMsgBoxBeforeGame(std::string roomName, int seconds)
      : VorlaMsgBoxCountdown(seconds), _roomName(std::move(roomName)) {}

protected:
  void OnCreate() override;
  void OnShow() override;
  void OnTimeCounterOver() override { Close(); }

private:
  std::string _roomName;
};

}  // namespace vorla
