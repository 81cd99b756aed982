/*
 * Shared steps for tests that play at the table: getting in from the lobby, reading the controller
 * and its digits, looking up sent requests, and betting or confirming in each device's own way.
 * TableDriver borrows the hall and its table by reference, so it must not outlive the hall.
 */
#pragma once

#include <fmt/format.h>

#include "app/lobby/mainmgr/VorlaMainMgr.h"
#include "app/lobby/mainmgr/module/VorlaModuleMgr.h"
#include "app/niuniu/controllers/table/NiuNiuController.h"
#include "engine/render/text/DigitLabel.h"
#include "peers/niuniu/NiuniuPeers.h"
#include "support/Hall.h"

namespace vorla::test {

/// Enters the table from the lobby's game list, as a player does.
class TableDriver {
public:
  explicit TableDriver(Hall& hall) : hall(hall), table(hall.gamePeers<NiuniuPeers>().table) {}

  void enter() {
    hall.enterLobby();
    hall.chooseCell("List_games", 3, 1);
    EXPECT_TRUE(hall.waitUntil([this] { return static_cast<bool>(controller()); }, 5));
    hall.advance(1);
  }

  // Looked up afresh on each call and empty when there is no current module, which is how enter()
  // waits for the table and how tests see that it has closed.
  Handle<nn::NiuNiuController> controller() const {
    const auto manager = G_VorlaMainMgr->GetCurrentModuleMgr();
    return manager ? manager->GetModuleLayer().as<nn::NiuNiuController>() : nullptr;
  }

  // Needs an open table, since the controller is used unchecked. A hidden label gives a marker
  // text, so it can't pass for a number.
  std::string digits(std::string_view name) const {
    const auto label = controller()->find<DigitLabel>(name);
    return label->isShowing() ? label->text() : std::string("(hidden)");
  }

  std::vector<Json> sent(VorlaCommand code) const { return hall.server.received(code); }

  Hall& hall;
  NiuniuTable& table;
};

/// OK on a television, a tap on the button on a phone: the boxes have no focus to move.
inline void Confirm(Hall& hall, std::string_view button, Seconds then = Hall::MOMENT) {
  if (hall.settings.IsTv()) {
    hall.press(KeyName::Ok, then);
  } else {
    hall.tap(button, then);
  }
}

inline void BetOnArea(Hall& hall, TableDriver& driver, int area) {
  // The cursor is only moved right, so on a television the area must not lie left of the current
  // position.
  if (hall.settings.IsTv()) {
    for (int at = driver.controller()->GetBetPosition(); at < area; ++at)
      hall.press(KeyName::Right);
    hall.press(KeyName::Ok, 1);
  } else {
    hall.tap(driver.controller()->find(fmt::format("sp_bet_sel{}", area)), 1);
  }
}

}  // namespace vorla::test
