#pragma once

#include <vector>

#include "app/lobby/mainmgr/box/VorlaMsgBox.h"
#include "app/lobby/userdata/records/rewards/RotaryTable.h"

namespace vorla {

/// Shows what the wheel has given, up to three prizes. Any key or touch dismisses it.
class VorlaMsgBoxRotaryTableGetItem : public VorlaMsgBox {
public:
  explicit VorlaMsgBoxRotaryTableGetItem(std::vector<WheelPrize> prizes)
      : _prizes(std::move(prizes)) {}

  void OnKeyClick(KeyName /*key*/) override { isCloseOrRun(); }

protected:
  void OnCreate() override;
  void OnShow() override;
  bool IsShowAnimation() const override { return false; }
  void OnTouchEnded(const Touch& /*touch*/) override { isCloseOrRun(); }

private:
  void ShowPrizes(Node& slots) const;
  void isCloseOrRun();

  std::vector<WheelPrize> _prizes;
};

}  // namespace vorla
