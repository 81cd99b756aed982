/*
 * Writes the table's figures from the models. Each refresh reads the current values instead of
 * adding to what is shown, so it can be repeated without harm.
 */
#include "app/doudizhu/controllers/table/TableLabels.h"

#include "app/doudizhu/models/PlayerDetailModel.h"
#include "engine/render/text/Label.h"

namespace vorla::ddz {

TableLabels::TableLabels(Table& table) : _table(table) {
  table.onReply(Events::Network::TableRateUpdate,
                [this](const RateChange& change) { handleTableTimesChange(change); });
  // Fills in the multiple and the score before any reply has come.
  updateRoomTimesMini();
}

void TableLabels::refreshUIMini() const {
  showMyScore();
  setText("labelPoints", std::to_string(_table.model.baseCoins));
}

void TableLabels::setText(std::string_view label, std::string_view text) const {
  _table.layout->find<Label>(label)->setText(text);
}

void TableLabels::handleTableTimesChange(const RateChange& change) {
  // The animation gets rate_num, while rate replaces the stored multiple outright, so a repeated
  // message does not compound it.
  _table.effects->playTimesAnimation(change.rate_num);
  _table.model.accumulatedTimes = change.rate;
  updateRoomTimesMini();
}

void TableLabels::updateRoomTimesMini() const {
  setText("labelTimes", std::to_string(_table.model.accumulatedTimes));
  showMyScore();
}

void TableLabels::showMyScore() const {
  setText("labelChips", std::to_string(G_PlayerDetailModel->score));
}

}  // namespace vorla::ddz
