/*
 * Draws a mail row and keeps its own copy of the mail. Gaining the focus passes that copy to the
 * callback, which is how the detail view follows the list; MarkAccepted changes only the copy and
 * the mark.
 */
#include "app/lobby/lobby/mail/VorlaMainCell.h"

#include "app/lobby/common/Formats.h"
#include "app/lobby/common/view/VorlaCSB.h"
#include "engine/render/text/Label.h"

namespace vorla {

std::string SenderOf(const MailItem& mail) {
  if (mail.source_id == 0) return "游戏管理员";
  return mail.source_id == 1 ? "系统" : "";
}

void VorlaMainCell::OnCreate() {
  setContent(CreateCSBNodeWithAnimation("csb_vl_mail_menu.csb"));
  find<Label>("Text_title")->setText(_mail.title);
  find<Label>("Text_from")->setText(SenderOf(_mail));
  find<Label>("Text_date")->setText(DateText(_mail.time));
  find<Label>("Text_time")->setText(TimeText(_mail.time));
  ShowMark();
}

void VorlaMainCell::MarkAccepted() {
  _mail.accepted = true;
  ShowMark();
}

void VorlaMainCell::OnHighLight(bool on) {
  // Runs on losing the focus too: an unread plain mail shows Sprite_deletemail while highlighted
  // and Sprite_lookmail again afterwards.
  ShowMark();
  if (on) _onHighlight(_mail);
}

/// A plain mail under the focus is on show beside the list, so it looks read.
void VorlaMainCell::ShowMark() {
  const bool toCollect = !_mail.accepted && !_mail.payload.empty();
  const bool toRead = !_mail.accepted && _mail.payload.empty() && !isHighlighted();
  find("Sprite_getmail")->setVisible(toCollect);
  find("Sprite_lookmail")->setVisible(toRead);
  find("Sprite_deletemail")->setVisible(!toCollect && !toRead);
}

}  // namespace vorla
