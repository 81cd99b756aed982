#include "app/doudizhu/controllers/table/NoviceHelp.h"

#include "app/doudizhu/configs/AppConfig.h"
#include "app/lobby/common/Settings.h"
#include "engine/layout/Layout.h"
#include "engine/storage/Storage.h"

namespace vorla::ddz {
namespace {

constexpr std::string_view HAS_PLAYED_KEY = "PokerPlayNovice";

}  // namespace

NoviceHelp::NoviceHelp(Table& table) : _table(table) {
  table.onTableEvent(TableModel::LORDCONFIRMEDEVENT, [this] { show(); });
  table.onTableEvent(TableModel::ROUNDENDEVENT, [this] { end(); });
}

void NoviceHelp::show() {
  if (_bubble || !G_Settings->IsTv() || G_Storage->getInteger(HAS_PLAYED_KEY) != 0) return;
  _bubble = _table.layout->addChild(loadLayout("table/hand_help"), AppConfig::LoadingViewZOrder);
  _bubble->setPosition(_table.placeOf("cardNotePlaceholder"));
}

void NoviceHelp::end() {
  removeIfPresent(_bubble);
  G_Storage->setInteger(HAS_PLAYED_KEY, 1);
}

}  // namespace vorla::ddz
