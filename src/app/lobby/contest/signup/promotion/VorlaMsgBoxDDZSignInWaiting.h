#pragma once

#include "app/lobby/contest/signup/promotion/VorlaMsgBoxStages.h"

namespace vorla {

/// Shows the field of a promotion contest filling up.
class VorlaMsgBoxDDZSignInWaiting : public VorlaMsgBoxStages {
public:
  explicit VorlaMsgBoxDDZSignInWaiting(PromotionWaitInfo info) : _info(std::move(info)) {}

protected:
  void OnCreate() override;
  void OnShow() override;

private:
  void GrowFrom(std::int64_t count);
  void ShowEntrants(std::int64_t count);
  void ShowProgress(std::int64_t count, int percent);
  int PercentOf(std::int64_t count) const;

  PromotionWaitInfo _info;
};

}  // namespace vorla
