#pragma once

#include "app/lobby/mainmgr/box/VorlaMsgBox.h"

namespace vorla {

class VorlaRankRichMan;

/// The frame around the leaderboard, to which it hands the keys.
class VorlaMsgBoxRank : public VorlaMsgBox {
public:
  void OnKeyClick(KeyName key) override;

protected:
  void OnCreate() override;
  void OnShow() override;

private:
  Handle<VorlaRankRichMan> _board;
};

}  // namespace vorla
