/*
 * Moves the focus between the betting areas and the button row, and shows or hides the area frames
 * to match. The sign of betPosition decides what the arrows act on: above 0 they go round the
 * areas, otherwise along the buttons. Area changes pass through setBetPosition, which refuses an
 * area outside the Wager state.
 */
#include "app/niuniu/views/NiuNiuAreaFocus.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "app/lobby/common/Settings.h"
#include "app/lobby/mainmgr/IVorlaBaseNode.h"
#include "engine/render/text/Label.h"
#include "engine/widget/Widget.h"

namespace vorla::nn {
namespace {

constexpr int LAST_BUTTON = 2;
constexpr int CHIP_BUTTONS = 6;

}  // namespace

NiuNiuAreaFocus::NiuNiuAreaFocus(IVorlaBaseNode& screen, Node& table, const NiuNiuTableModel& model,
                                 std::array<Handle<Widget>, 3> menuButtons)
    : _screen(screen),
      _table(table),
      _model(model),
      _menuButtons(std::move(menuButtons)),
      _phone(G_Settings->DEVICE_MODEL == DeviceModel::Mobile) {}

void NiuNiuAreaFocus::updateCanBet() {
  if (betPosition < 1) return;
  // The cap is read afresh on each call, so the label is only as current as the last call.
  const std::int64_t most = _model.getCanBetNum();
  _table.find<Label>(fmt::format("tb_canBet{}", betPosition))
      ->setText(most == 0 ? std::string("已达上限") : fmt::format("押{}", most));
}

bool NiuNiuAreaFocus::setBetPosition(int area) {
  // Remembered before the checks, so an area refused outside betting is still the one that
  // LastArea returns.
  if (area > 0) betRemPosition = area;
  if (area > 0 && _model.round.state() != NiuNiuTableState::Wager) return false;
  if (area == betPosition) return false;
  // Clearing all frames first leaves at most one lit, and none when the focus goes to the buttons
  // with -1.
  for (int i = 1; i <= AREA_COUNT; ++i) {
    _table.find(fmt::format("sp_bet_sel{}", i))->setVisible(false);
    _table.find(fmt::format("sp_canBet{}", i))->setVisible(false);
  }
  betPosition = area;
  if (area >= 1 && area <= AREA_COUNT) {
    updateCanBet();
    _table.find(fmt::format("sp_bet_sel{}", area))->setVisible(true);
    if (!_phone) _table.find(fmt::format("sp_canBet{}", area))->setVisible(true);
  }
  return true;
}

void NiuNiuAreaFocus::setMenuIndex(int index) {
  menuIndex = index;
  if (!_phone) {
    // Under a box the highlight waits for the box to close.
    _screen.Focus(_menuButtons[static_cast<std::size_t>(index)]);
  }
  setBetPosition(-1);
}

void NiuNiuAreaFocus::FocusLastArea() {
  setBetPosition(LastArea());
  _screen.HideFocus();
}

void NiuNiuAreaFocus::StepLeft() {
  if (betPosition > 0) {
    // The areas form a ring: left of 1 comes 4. The button row stops at its ends instead.
    setBetPosition(betPosition == 1 ? AREA_COUNT : betPosition - 1);
  } else {
    setMenuIndex(std::max(menuIndex - 1, 0));
  }
}

void NiuNiuAreaFocus::StepRight() {
  if (betPosition > 0) {
    setBetPosition(betPosition == AREA_COUNT ? 1 : betPosition + 1);
  } else {
    setMenuIndex(std::min(menuIndex + 1, LAST_BUTTON));
  }
}

int NiuNiuAreaFocus::AreaAt(Vec2 world) const {
  for (int area = 1; area <= AREA_COUNT; ++area) {
    // The frames double as hit boxes even while hidden, so they must keep their place and size.
    if (_table.find(fmt::format("sp_bet_sel{}", area))->worldBox().contains(world)) return area;
  }
  return 0;
}

int NiuNiuAreaFocus::ChipButtonAt(Vec2 world) const {
  if (!_phone) return 0;
  for (int button = 1; button <= CHIP_BUTTONS; ++button) {
    if (_table.find(fmt::format("p_amount/sp_amount{}", button))->worldBox().contains(world)) {
      return button;
    }
  }
  return 0;
}

}  // namespace vorla::nn
