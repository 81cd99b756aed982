#pragma once

#include <cstdint>

#include "app/lobby/mainmgr/box/VorlaMsgBox.h"

namespace vorla {

/// Tells a player who fell below the score limit, and offers the next contest of the series.
class VorlaMsgBoxEliminateInGame : public VorlaMsgBox {
public:
  explicit VorlaMsgBoxEliminateInGame(std::int64_t score) : _score(score) {}

protected:
  void OnCreate() override;
  bool IsShowAnimation() const override { return false; }

private:
  std::int64_t _score;
};

}  // namespace vorla
