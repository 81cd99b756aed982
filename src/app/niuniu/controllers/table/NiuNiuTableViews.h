/*
 * Gathers the table's view objects and its betting in one struct of optionals, each of which
 * starts empty and has to be filled before a flow reaches through it. Dereferencing an empty one
 * is undefined behaviour.
 */
#pragma once

#include <optional>

#include "app/niuniu/controllers/table/NiuNiuBetting.h"
#include "app/niuniu/views/NiuNiuAreaFocus.h"
#include "app/niuniu/views/NiuNiuBankerPanel.h"
#include "app/niuniu/views/NiuNiuChipButtons.h"
#include "app/niuniu/views/NiuNiuChipDesk.h"
#include "app/niuniu/views/NiuNiuClock.h"
#include "app/niuniu/views/NiuNiuDeskBets.h"
#include "app/niuniu/views/NiuNiuHands.h"
#include "app/niuniu/views/NiuNiuOwnPanel.h"
#include "app/niuniu/views/NiuNiuPhoneMenu.h"
#include "app/niuniu/views/NiuNiuSettlementShow.h"
#include "app/niuniu/views/NiuNiuTableTips.h"
#include "app/niuniu/views/NiuNiuTopSeats.h"

namespace vorla::nn {

/// The views of the table, built with it, and the player's betting; the table's flows reach them
/// here.
struct NiuNiuTableViews {
  // Members are destroyed in reverse order of declaration, so this one outlives those below it;
  // moving a member changes that order.
  std::optional<NiuNiuTableTips> tips;
  std::optional<NiuNiuClock> clock;
  std::optional<NiuNiuChipDesk> chips;
  std::optional<NiuNiuDeskBets> deskBets;
  std::optional<NiuNiuHands> hands;
  std::optional<NiuNiuTopSeats> topSeats;
  std::optional<NiuNiuChipButtons> chipButtons;
  std::optional<NiuNiuPhoneMenu> menu;
  std::optional<NiuNiuBankerPanel> bankerPanel;
  std::optional<NiuNiuOwnPanel> ownPanel;
  std::optional<NiuNiuAreaFocus> focus;
  std::optional<NiuNiuSettlementShow> settlement;
  // Declared last, so it is destroyed before the views above it.
  std::optional<NiuNiuBetting> betting;
};

}  // namespace vorla::nn
