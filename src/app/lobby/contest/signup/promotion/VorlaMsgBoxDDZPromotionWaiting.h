#pragma once

#include <string>
#include <vector>

#include "app/lobby/contest/signup/promotion/VorlaMsgBoxStages.h"

namespace vorla {

/// Keeps the player company between two stages of a promotion contest.
class VorlaMsgBoxDDZPromotionWaiting : public VorlaMsgBoxStages {
protected:
  void OnCreate() override;
  void OnShow() override;
  bool IsShowAnimation() const override { return false; }

private:
  void ShowRound(const PromotionRoundInfo& round);
  void RevealCurrentStage(const std::vector<PromotionStage>& stages);
  void ShowAnyTip();

  std::vector<std::string> _tips;
  Ticket _tipTimer;
};

}  // namespace vorla
