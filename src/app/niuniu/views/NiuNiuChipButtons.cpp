#include "app/niuniu/views/NiuNiuChipButtons.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/render/nodes/Sprite.h"
#include "engine/render/text/DigitLabel.h"

namespace vorla::nn {
namespace {

/// The chip buttons are 108 across, and their rim takes 6 of it on each side: the corners of a
/// chip's figures stay within the 96 between.
constexpr float CHIP_FACE = 96;
constexpr int CHIP_BUTTONS = 5;

std::int64_t AmountAt(const WagerGear& gear, int button) {
  const auto place = static_cast<std::size_t>(button - 1);
  return place < gear.amount.size() ? gear.amount[place] : 0;
}

}  // namespace

void NiuNiuChipButtons::setAmountInfo(std::int64_t gold) {
  // Without gears the buttons stay as they are and the bets follow the limit.
  if (wager_gear.empty()) {
    _betAmount = 0;
    return;
  }
  betAmountType = 1;
  for (int index = 1; const WagerGear& gear : wager_gear) {
    if (gold >= gear.least && (!gear.most || gold <= *gear.most)) {
      betAmountType = index;
      break;
    }
    ++index;
  }
  const WagerGear& gear = wager_gear[static_cast<std::size_t>(betAmountType - 1)];
  for (int button = 1; button <= CHIP_BUTTONS; ++button) {
    for (const char* suffix : {"", "_0"}) {
      const auto label = _panel.find<DigitLabel>(fmt::format("alb_amount{}{}", button, suffix));
      label->setText(fmt::format("{}", AmountAt(gear, button)));
      // A long amount is set smaller, in its own proportions, where it would spill over the rim.
      const float diagonal = std::hypot(label->size().width, label->size().height);
      label->setScale(diagonal > CHIP_FACE ? CHIP_FACE / diagonal : 1);
    }
  }
  setAmount(betAmountIdx);
}

void NiuNiuChipButtons::setAmount(int button) {
  if (wager_gear.empty()) return;
  const WagerGear& gear = wager_gear[static_cast<std::size_t>(betAmountType - 1)];
  betAmountIdx = button;
  _betAmount = AmountAt(gear, button);
  for (int i = 1; i <= CHIP_BUTTONS; ++i) {
    const bool chosen = i == button;
    _panel.find<Sprite>(fmt::format("sp_amount{}", i))
        ->setPicture(chosen ? "niuniu/images/sp_btn_yellow.png" : "niuniu/images/sp_btn_blue.png");
    _panel.find(fmt::format("alb_amount{}", i))->setVisible(!chosen);
    _panel.find(fmt::format("alb_amount{}_0", i))->setVisible(chosen);
  }
}

void NiuNiuChipButtons::setContinueBet(bool on) {
  _panel.find("sp_amount6_sel")->setVisible(on);
}

}  // namespace vorla::nn
