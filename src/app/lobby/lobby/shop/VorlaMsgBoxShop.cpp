/*
 * Lists the gold packs and passes a chosen one to payment. OnShow asks for the rows after a delay,
 * LoadRows takes them from offline data or the server, and both sources end in ReloadShopListView,
 * which makes the cells. A click starts the payment through the cell and leaves the box open until
 * GET_PAY_STATE closes it.
 */
#include "app/lobby/lobby/shop/VorlaMsgBoxShop.h"

#include "app/lobby/common/Settings.h"
#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/VorlaEvent.h"
#include "app/lobby/lobby/shop/VorlaShopCell.h"
#include "app/lobby/network/VorlaNetworkMgr.h"
#include "app/lobby/userdata/offline/OfflineData.h"

namespace vorla {
namespace {

constexpr int FIRST_SELECTED_CELL = 2;

}  // namespace

void VorlaMsgBoxShop::OnCreate() {
  const auto layout = AddLayout("csb_vl_shop.csb");
  BindCloseButton(*layout, "Button_back");
  _shopListView = VorlaMyListView::Replace(layout->find<ListView>("List_shop"));
  _shopListView->SetCellClickCallBack([this](int index) { OnShopCellClick(index); });
  _shopListView->setCentersItems(true);
  AddButton(_shopListView);

  AddCustomEvent(*this, VorlaEvent::GET_SHOP_LIST,
                 [this](const std::vector<ShopRow>& rows) { ReloadShopListView(rows); });
  AddCustomEvent(*this, VorlaEvent::GET_PAY_STATE, [this] { Close(); });
  // A list that the lost connection took with it is asked for again once the hall is back.
  AddCustomEvent(*this, VorlaEvent::RE_LOGIN, [this](const UserInfo&) {
    // Reloading adds cells without removing old ones, so a list that has already arrived is not
    // asked for again.
    if (!_listed) LoadRows();
  });
}

void VorlaMsgBoxShop::OnShow() {
  after(REQUEST_DELAY, [this] { LoadRows(); });
}

void VorlaMsgBoxShop::LoadRows() {
  if (G_Settings->GLOBAL_ISDANJI) {
    // No event is needed here: the rows are at hand and go straight to the list.
    ReloadShopListView(OfflineData::GLOBAL_SHOP());
  } else {
    G_VorlaNetworkMgr->SendMsg(VorlaCommand::GET_SHOP_LIST, Json::object());
  }
}

void VorlaMsgBoxShop::ReloadShopListView(const std::vector<ShopRow>& rows) {
  // Set even when the rows are empty, so an empty answer still counts as an answer.
  _listed = true;
  for (const ShopRow& row : rows) {
    // Skipped rows get no cell, so a cell's index can differ from its row's index.
    if (row.IsListed()) _shopListView->addItem(create<VorlaShopCell>(row));
  }
  _shopListView->SetCurSelectedCellIndex(FIRST_SELECTED_CELL);
  _shopListView->setHighlighted(true);
  _shopListView->jumpToItem(_shopListView->GetCurSelectedCellIndex());
}

void VorlaMsgBoxShop::OnShopCellClick(int index) {
  const auto cell = _shopListView->item<VorlaShopCell>(index);
  _shopListView->setHighlighted(true);
  // An index without a shop cell starts no payment.
  if (cell) cell->OnPayButtonClick();
}

}  // namespace vorla
