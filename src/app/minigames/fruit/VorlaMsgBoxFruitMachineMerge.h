#pragma once

#include <cstdint>

#include "app/lobby/mainmgr/box/VorlaMsgBox.h"

namespace vorla {

/// Changes the machine's units back into gold: to leave, to go on to the fisherman, or not yet.
class VorlaMsgBoxFruitMachineMerge : public VorlaMsgBox {
public:
  explicit VorlaMsgBoxFruitMachineMerge(std::int64_t total = 0) : _total(total) {}

protected:
  void OnCreate() override;
  void OnShow() override;
  void OnHighlightButton(const Handle<Widget>& control) override;

private:
  void OnConfirmClick();
  void OnFishermanClick();

  std::int64_t _total;
  Handle<Node> _layout;
};

}  // namespace vorla
