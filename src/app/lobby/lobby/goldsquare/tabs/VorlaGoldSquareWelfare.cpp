/*
 * Requests the posts on the board and rebuilds the tab's cells from the answer.
 */
#include "app/lobby/lobby/goldsquare/tabs/VorlaGoldSquareWelfare.h"

#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/VorlaEvent.h"
#include "app/lobby/lobby/goldsquare/tabs/VorlaGoldSquareWelfareCell.h"
#include "app/lobby/network/VorlaNetworkMgr.h"

namespace vorla {

void VorlaGoldSquareWelfare::OnCreate() {
  LoadLayout("goldSquare/welfare");
  AddCustomEvent(*this, VorlaEvent::GS_WELFARE_LIST, [this](const WelfareBoard& board) {
    // A board without a list leaves the cells as they are, while a list that is present but empty
    // still goes through Reload.
    if (board.list) Reload<VorlaGoldSquareWelfareCell>(*board.list);
  });
}

void VorlaGoldSquareWelfare::RequestList() const {
  G_VorlaNetworkMgr->SendMsg(VorlaCommand::GS_WELFARE_LIST);
}

}  // namespace vorla
