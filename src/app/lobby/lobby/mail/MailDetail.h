#pragma once

#include "app/lobby/userdata/records/messages/MailItem.h"
#include "engine/scene/Node.h"

namespace vorla {

/// Fills the layout "csb_vl_mail_adjunct.csb" with a mail's text and attachments.
void ShowMailDetail(const Node& layout, const MailItem& mail);
void ClearMailDetail(const Node& layout);

}  // namespace vorla
