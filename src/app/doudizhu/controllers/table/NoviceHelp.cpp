/*
 * Shows a help bubble once the landlord is confirmed and removes it when the round ends, which
 * also records that a hand was played.
 */
#include "app/doudizhu/controllers/table/NoviceHelp.h"

#include "app/doudizhu/configs/AppConfig.h"
#include "app/lobby/common/Milestones.h"
#include "app/lobby/common/Settings.h"
#include "engine/layout/Layout.h"

namespace vorla::ddz {
namespace {

constexpr std::string_view HAS_PLAYED_KEY = "PokerPlayNovice";

}  // namespace

NoviceHelp::NoviceHelp(Table& table) : _table(table) {
  table.onTableEvent(TableModel::LORDCONFIRMEDEVENT, [this] { show(); });
  table.onTableEvent(TableModel::ROUNDENDEVENT, [this] { end(); });
}

void NoviceHelp::show() {
  // Testing _bubble keeps a repeated event from adding a second one.
  if (_bubble || !G_Settings->IsTv() || HasReached(HAS_PLAYED_KEY)) return;
  _bubble = _table.layout->addChild(loadLayout("table/hand_help"), AppConfig::LoadingViewZOrder);
  _bubble->setPosition(_table.placeOf("cardNotePlaceholder"));
}

void NoviceHelp::end() {
  removeIfPresent(_bubble);
  // Marked at the end of every round, even if no bubble was shown.
  MarkReached(HAS_PLAYED_KEY);
}

}  // namespace vorla::ddz
