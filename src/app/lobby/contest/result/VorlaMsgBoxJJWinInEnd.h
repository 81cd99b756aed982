#pragma once

#include "app/lobby/contest/result/VorlaMsgBoxJJResult.h"

namespace vorla {

/// A prize in a promotion contest, with the way to where it has been put.
class VorlaMsgBoxJJWinInEnd : public VorlaMsgBoxJJResult {
public:
  using VorlaMsgBoxJJResult::VorlaMsgBoxJJResult;

protected:
  void OnCreate() override;
  void OnHighlightButton(const Handle<Widget>& control) override;

private:
  Handle<Widget> BuildRewardButton();
};

}  // namespace vorla
