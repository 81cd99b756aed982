#pragma once

#include "app/lobby/mainmgr/box/VorlaMsgBox.h"

namespace vorla {

/// The base of the boxes that count seconds down to 0 and run out a second later.
class VorlaMsgBoxCountdown : public VorlaMsgBox {
protected:
  explicit VorlaMsgBoxCountdown(int seconds) : _seconds(seconds) {}

  void AddCountdownLayout(std::string_view file);
  void OnShow() override;
  virtual void OnTimeCounterOver() = 0;

private:
  void Tick();
  void ShowSeconds();

  int _seconds;
  Ticket _timer;
};

}  // namespace vorla
