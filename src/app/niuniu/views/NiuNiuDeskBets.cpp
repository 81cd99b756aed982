/*
 * Joins the desk's stored totals to the chips that show them. A total is either laid at once or
 * compared with the stored one so that chips fly for the difference, and the totals above the
 * areas are then redrawn from the desk. The player's own amounts and the no-bet marks are separate
 * labels, which these chip changes leave alone except when removeAllBet() sets the amounts to 0.
 */
#include "app/niuniu/views/NiuNiuDeskBets.h"

#include <fmt/format.h>

#include "engine/render/text/DigitLabel.h"

namespace vorla::nn {

void NiuNiuDeskBets::LayDesk(const AreaMap& positions) {
  for (int area = 1; area <= AREA_COUNT; ++area) {
    // An area without an entry becomes 0, which setDesktopBet() ignores.
    setDesktopBet(area, positions[area - 1].value_or(0));
  }
}

void NiuNiuDeskBets::setDesktopBet(int area, std::int64_t total) {
  if (total <= 0) return;
  _desk.desktopBet[area - 1] = total;
  _chips.Lay(area, bet2SpriteNum(total));
  updateDesktopBet();
}

void NiuNiuDeskBets::createDesktopBet(const ChipFlight& flight) {
  const int area = flight.area;
  // The rise must be taken before the new total is stored: 500 over a stored 300 flies chips for
  // 200. A repeated or lower total gives no rise and is dropped.
  const std::int64_t rise = flight.newTotal - _desk.desktopBet[area - 1];
  if (flight.newTotal <= 0 || rise <= 0) return;
  // With keepTotal the chips fly but the base stays, so the next flight is measured from the same
  // total.
  if (!flight.keepTotal) _desk.desktopBet[area - 1] = flight.newTotal;
  _chips.Fly(flight, rise);
  updateDesktopBet();
}

void NiuNiuDeskBets::updateDesktopBet() {
  _chips.updateDesktopBet(_desk.desktopBet);
}

void NiuNiuDeskBets::removeAllBet() {
  _chips.RemoveAll();
  _desk.desktopBet = {};
  for (int area = 1; area <= AREA_COUNT; ++area) {
    _table.find<DigitLabel>(fmt::format("alb_putted{}", area))->setText("0");
  }
  updateDesktopBet();
}

void NiuNiuDeskBets::hidePuttedInfo() {
  for (int area = 1; area <= AREA_COUNT; ++area) {
    _table.find(fmt::format("alb_putted{}", area))->setVisible(false);
    _table.find(fmt::format("sp_noBet{}", area))->setVisible(false);
  }
}

void NiuNiuDeskBets::SetPutted(int area, std::int64_t amount, std::optional<bool> shown) {
  const auto label = _table.find<DigitLabel>(fmt::format("alb_putted{}", area));
  label->setText(fmt::format("{}", amount));
  // Without a value the label stays shown or hidden as it was.
  if (shown) label->setVisible(*shown);
}

void NiuNiuDeskBets::ShowNoBets() {
  for (int area = 1; area <= AREA_COUNT; ++area) {
    if (_desk.myInvestment[area - 1] != 0) continue;
    _table.find(fmt::format("sp_noBet{}", area))->setVisible(true);
    _table.find(fmt::format("alb_putted{}", area))->setVisible(false);
  }
}

void NiuNiuDeskBets::HideNoBet(int area) {
  _table.find(fmt::format("sp_noBet{}", area))->setVisible(false);
}

}  // namespace vorla::nn
