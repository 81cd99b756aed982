/*
 * Holds the mail list that the reply handlers rewrite, and lends it out by const reference, so a
 * later reply changes what a borrower sees.
 */
#pragma once

#include <vector>

#include "app/lobby/userdata/IVorlaData.h"
#include "app/lobby/userdata/records/messages/MailItem.h"

namespace vorla {

/// The player's mail, in the server's order.
class VorlaMailData : public IVorlaData {
public:
  VorlaMailData();

  const std::vector<MailItem>& GetMailData() const { return _mails; }

private:
  void OnMailList(const Json& result);
  void OnMailOpened(const Json& result);
  void OnMailDeleted(const Json& result);

  std::vector<MailItem> _mails;
};

}  // namespace vorla
