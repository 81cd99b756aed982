#pragma once

#include <string_view>
#include <vector>

#include "app/lobby/mainmgr/box/VorlaMsgBox.h"
#include "app/lobby/userdata/records/messages/MailItem.h"

namespace vorla {

class VorlaMainCell;

/// The mailbox. Choosing a mail opens it and collects its attachments; choosing it again deletes.
class VorlaMsgBoxMail : public VorlaMsgBox {
public:
  /// What it and its parts build from when it opens.
  static constexpr std::string_view LAYOUTS[] = {"csb_vl_mail.csb", "csb_vl_mail_menu.csb"};

protected:
  void OnCreate() override;

private:
  void InitializeView(const std::vector<MailItem>& mails);
  void OnMailCellClick(int index);
  void OnMailOpened(const WireId& id);
  void OnMailDeleted(const WireId& id);
  void ShowSelectedMail();
  Handle<VorlaMainCell> CellOf(const WireId& id) const;

  Handle<VorlaMyListView> _mailListView;
  Handle<Node> _detail;
};

}  // namespace vorla
