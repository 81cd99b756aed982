#pragma once

#include <vector>

#include "app/lobby/mainmgr/box/VorlaMsgBox.h"
#include "app/lobby/userdata/records/rewards/RotaryTable.h"

namespace vorla {

/// The mystery bag, which shakes for a moment before it gives up what it holds.
class VorlaMsgBoxRotaryTableGiftBagAni : public VorlaMsgBox {
public:
  explicit VorlaMsgBoxRotaryTableGiftBagAni(std::vector<WheelPrize> contents)
      : _contents(std::move(contents)) {}

protected:
  void OnCreate() override;
  void OnShow() override;
  bool IsBackMask() const override { return false; }
  bool IsShowAnimation() const override { return false; }
  void OnKeypadBack() override {}

private:
  void Open();

  std::vector<WheelPrize> _contents;
};

}  // namespace vorla
