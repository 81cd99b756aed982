/*
 * Fills one row from a record and lets a click withdraw it while the record allows that. The click
 * only sends a request; the reply comes back as an event, and the row with the matching consign_id
 * acts on it.
 */
#include "app/lobby/lobby/goldsquare/tabs/VorlaGoldSquareOperationCell.h"

#include <fmt/core.h>

#include "app/lobby/common/Formats.h"
#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/VorlaEvent.h"
#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/lobby/network/VorlaNetworkMgr.h"
#include "engine/render/text/Label.h"

namespace vorla {
namespace {

// A status of "won" with the gainer "Ann" reads "won(Ann)"; without a gainer the status stands
// alone.
std::string StateText(const GoldSquareRecord& record) {
  if (record.gainer_name.empty()) return record.status;
  return fmt::format("{}({})", record.status, record.gainer_name);
}

}  // namespace

void VorlaGoldSquareOperationCell::OnCreate() {
  setContent(CreateCSBNodeWithAnimation("csb_vl_gold_square_operation_cell.csb"));
  find<Label>("Text_content")->setText(_record.title);
  find<Label>("Text_type")->setText(_record.type);
  find<Label>("Text_state")->setText(StateText(_record));
  find<Label>("Text_date")->setText(DateText(_record.time));
  find<Label>("Text_time")->setText(TimeText(_record.time));
  find("Sprite_operation_cancel")->setVisible(_record.CanBeWithdrawn());
  AddCustomEvent(*this, VorlaEvent::GS_SHELVE,
                 [this](const GoldSquareReply& reply) { OnWithdrawn(reply); });
}

void VorlaGoldSquareOperationCell::OnCellClick() const {
  // The cancel sprite is only a mark, so the click has to check the record for itself.
  if (!_record.CanBeWithdrawn()) return;
  G_VorlaNetworkMgr->SendMsg(VorlaCommand::GS_SHELVE,
                             Json::object({{"goods_id", _record.consign_id.ToJson()}}));
}

// The message and the done flag are handled apart, so a reply can show a tip without reloading.
// The row never edits its record; the change shows once the new list comes in.
void VorlaGoldSquareOperationCell::OnWithdrawn(const GoldSquareReply& reply) const {
  if (reply.goods_id != _record.consign_id) return;
  if (!reply.msg.empty()) ShowTips(reply.msg);
  if (reply.done) G_VorlaNetworkMgr->SendMsg(VorlaCommand::GS_OPERATION_LIST);
}

}  // namespace vorla
