/*
 * Lists the player's items and rebuilds the whole list whenever a GET_ITEM_LIST event brings new
 * ones. Nothing is changed locally after an item or a horn is used: the list is requested again,
 * and the event brings the result. A row whose countdown ends makes the same request.
 */
#include "app/lobby/contest/bag/VorlaMsgBoxBag.h"

#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/VorlaEvent.h"
#include "app/lobby/contest/bag/VorlaBagCell.h"
#include "app/lobby/contest/podium/claim/RedEnvelopeAnswer.h"
#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/lobby/network/VorlaNetworkMgr.h"
#include "app/lobby/userdata/records/messages/Horn.h"

namespace vorla {

void VorlaMsgBoxBag::AskForItems() {
  G_VorlaNetworkMgr->SendMsg(VorlaCommand::GET_ITEM_LIST);
}

void VorlaMsgBoxBag::OnCreate() {
  const auto layout = AddLayout("csb_vl_bag.csb");
  BindCloseButton(*layout, "Button_back");
  _list = VorlaMyListView::Replace(layout->find<ListView>("List_items"));
  _list->SetEmptyNotice(layout->find<Widget>("Node_empty"));
  _list->SetCellClickCallBack([this](int index) { OnBagCellClick(index); });
  AddButton(_list);

  using namespace VorlaEvent;
  AddCustomEvent(*this, GET_ITEM_LIST, [this](const auto& items) { ReloadBagListView(items); });
  AddCustomEvent(*this, USE_PROPS, OnItemUsed);
  AddCustomEvent(*this, USE_HORN, [](const UseHornReply& reply) {
    if (!reply.msg) AskForItems();
  });
}

void VorlaMsgBoxBag::ReloadBagListView(const std::vector<BagItem>& items) {
  _list->removeAllItems();
  for (const BagItem& item : items) {
    _list->addItem(create<VorlaBagCell>(item, *this));
  }
  find("Node_empty")->setVisible(items.empty());
  // Has to follow the refill, because it clamps the old index to the new count: index 4 in a list
  // that has shrunk to 3 items becomes 2. The jump below then reads the clamped index.
  _list->setHighlighted(true);
  _list->jumpToItem(_list->GetCurSelectedCellIndex());
}

void VorlaMsgBoxBag::OnBagCellClick(int index) const {
  const auto cell = _list->item<VorlaBagCell>(index);
  if (!cell) return;
  // A selection that ends switches the highlight off before it confirms, so it is put back here.
  _list->setHighlighted(true);
  cell->OnUseButtonClick();
}

void VorlaMsgBoxBag::OnItemUsed(const ExchangeReply& reply) {
  // A message in the reply is shown and ends the handling, without a new request.
  if (!reply.msg.empty()) return ShowTips(reply.msg);
  reply.usedRedEnvelope ? ShowRedEnvelopeAnswer(reply) : ShowTips("已提交。");
  AskForItems();
}

}  // namespace vorla
