/*
 * Keeps the mail list in step with the server: a list reply replaces it whole, while a reply about
 * one mail marks or removes that entry by its id. Each handler raises its event after the list has
 * changed.
 */
#include "app/lobby/userdata/messages/VorlaMailData.h"

#include <algorithm>

#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/VorlaEvent.h"

namespace vorla {

VorlaMailData::VorlaMailData() {
  OnReply(VorlaCommand::GET_MAIL_LIST, &VorlaMailData::OnMailList);
  OnReply(VorlaCommand::GET_MAIL, &VorlaMailData::OnMailOpened);
  OnReply(VorlaCommand::DELETE_MAIL, &VorlaMailData::OnMailDeleted);
}

void VorlaMailData::OnMailList(const Json& result) {
  Require(result);
  _mails = result.list(MailItem::From);
  DispatchCustomEvent(VorlaEvent::GET_MAIL_LIST, _mails);
}

void VorlaMailData::OnMailOpened(const Json& result) {
  Require(result);
  const WireId id(result["mailId"]);
  const auto mail = std::ranges::find(_mails, id, &MailItem::id);
  // An id that is not in the list changes nothing here, yet the event still goes out with it.
  if (mail != _mails.end()) mail->accepted = true;
  DispatchCustomEvent(VorlaEvent::GET_MAIL, id);
}

void VorlaMailData::OnMailDeleted(const Json& result) {
  Require(result);
  const WireId id(result["mailId"]);
  const auto mail = std::ranges::find(_mails, id, &MailItem::id);
  if (mail != _mails.end()) _mails.erase(mail);
  DispatchCustomEvent(VorlaEvent::DELETE_MAIL, id);
}

}  // namespace vorla
