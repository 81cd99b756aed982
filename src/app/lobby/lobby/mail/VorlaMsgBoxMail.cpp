/*
 * Lists the mails and keeps the list, the detail pane and the server in step. Clicks only send
 * requests; rows change when the GET_MAIL or DELETE_MAIL event brings back an id. Both handlers
 * end in ShowSelectedMail, which highlights the list so that the chosen cell's callback fills the
 * detail pane.
 */
#include "app/lobby/lobby/mail/VorlaMsgBoxMail.h"

#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/VorlaEvent.h"
#include "app/lobby/lobby/mail/MailDetail.h"
#include "app/lobby/lobby/mail/VorlaMainCell.h"
#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/lobby/network/VorlaNetworkMgr.h"

namespace vorla {

void VorlaMsgBoxMail::OnCreate() {
  const auto layout = AddLayout("csb_vl_mail.csb");
  BindCloseButton(*layout, "Button_back");
  _detail = layout->find("Node_detail");
  _mailListView = VorlaMyListView::Replace(layout->find<ListView>("List_mail"));
  _mailListView->SetEmptyNotice(layout->find<Widget>("Panel_empty"));
  _mailListView->SetCellClickCallBack([this](int index) { OnMailCellClick(index); });
  AddButton(_mailListView);
  // Puts the box in its empty state until the list arrives.
  InitializeView({});

  AddCustomEvent(*this, VorlaEvent::GET_MAIL_LIST,
                 [this](const std::vector<MailItem>& mails) { InitializeView(mails); });
  AddCustomEvent(*this, VorlaEvent::GET_MAIL, [this](const WireId& id) { OnMailOpened(id); });
  AddCustomEvent(*this, VorlaEvent::DELETE_MAIL, [this](const WireId& id) { OnMailDeleted(id); });
  // Sent last, once the handlers for the replies are in place.
  G_VorlaNetworkMgr->SendMsg(VorlaCommand::GET_MAIL_LIST);
}

void VorlaMsgBoxMail::InitializeView(const std::vector<MailItem>& mails) {
  find("Node_empty")->setVisible(mails.empty());
  find("Sprite_line")->setVisible(!mails.empty());
  _detail->setVisible(!mails.empty());
  _mailListView->removeAllItems();
  const auto showDetail = [this](const MailItem& mail) { ShowMailDetail(*_detail, mail); };
  for (const MailItem& mail : mails) {
    _mailListView->addItem(create<VorlaMainCell>(mail, showDetail));
  }
  ShowSelectedMail();
}

void VorlaMsgBoxMail::OnMailCellClick(int index) {
  const auto cell = _mailListView->item<VorlaMainCell>(index);
  if (!cell) return;
  ShowSelectedMail();

  const MailItem& mail = cell->GetMailDetail();
  // The request counts rows from 1 and the list from 0, so the first row sends 1.
  const Json request = Json::object({{"mailId", mail.id.ToJson()}, {"index", index + 1}});
  if (!mail.accepted) return G_VorlaNetworkMgr->SendMsg(VorlaCommand::GET_MAIL, request);

  // The request is captured by value, because the player answers the box after this method has
  // returned.
  const auto erase = [request] { G_VorlaNetworkMgr->SendMsg(VorlaCommand::DELETE_MAIL, request); };
  OpenBox(BOX_TYPE::MB_TWO_BUTTON, {.text = "是否确定删除邮件?", .onLeft = erase});
}

void VorlaMsgBoxMail::OnMailOpened(const WireId& id) {
  // The row may be gone by the time the reply comes; CellOf then gives an empty handle and nothing
  // is marked.
  if (const auto cell = CellOf(id)) cell->MarkAccepted();
  ShowSelectedMail();
}

void VorlaMsgBoxMail::OnMailDeleted(const WireId& id) {
  removeIfPresent(CellOf(id));
  ShowSelectedMail();
}

/// The cell that takes the highlight shows its mail.
void VorlaMsgBoxMail::ShowSelectedMail() {
  // With no cells left, no highlight callback would overwrite the last mail, so the pane is
  // cleared here.
  if (_mailListView->itemCount() == 0) ClearMailDetail(*_detail);
  _mailListView->setHighlighted(true);
}

Handle<VorlaMainCell> VorlaMsgBoxMail::CellOf(const WireId& id) const {
  for (const auto& item : _mailListView->items()) {
    const auto cell = item.as<VorlaMainCell>();
    if (cell->GetMailDetail().id == id) return cell;
  }
  return {};
}

}  // namespace vorla
