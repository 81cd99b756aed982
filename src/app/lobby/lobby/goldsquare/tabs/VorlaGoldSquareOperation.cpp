/*
 * Requests the player's operation list and rebuilds the cells from each board that arrives. The
 * two are joined only by the event, so a request sent by a cell after a withdrawal refreshes this
 * tab too.
 */
#include "app/lobby/lobby/goldsquare/tabs/VorlaGoldSquareOperation.h"

#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/VorlaEvent.h"
#include "app/lobby/lobby/goldsquare/tabs/VorlaGoldSquareOperationCell.h"
#include "app/lobby/network/VorlaNetworkMgr.h"

namespace vorla {

void VorlaGoldSquareOperation::OnCreate() {
  LoadLayout("csb_vl_gold_square_operation.csb");
  AddCustomEvent(*this, VorlaEvent::GS_OPERATION_LIST, [this](const OperationBoard& board) {
    Reload<VorlaGoldSquareOperationCell>(board.list);
  });
}

void VorlaGoldSquareOperation::RequestList() const {
  G_VorlaNetworkMgr->SendMsg(VorlaCommand::GS_OPERATION_LIST);
}

}  // namespace vorla
