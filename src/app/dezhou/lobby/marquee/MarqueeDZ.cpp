/*
 * Builds the ticker in its two modes and turns a tap on the moving notice into a request for
 * another table. Both modes start from the notices held in DZData, and OnCreate sends the request
 * for them. In the rooms a tap is sent on at once; at a table it first passes the checks in
 * ChangeTable, which may put a confirmation box in between.
 */
#include "app/dezhou/lobby/marquee/MarqueeDZ.h"

#include "app/dezhou/common/CommonDZ.h"
#include "app/dezhou/lobby/TableBoxesDZ.h"
#include "app/dezhou/lobby/table/PlayLayerLobbyDZ.h"
#include "app/dezhou/userdata/DZData.h"
#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/lobby/network/GameNetworker.h"

namespace vorla::dz {
namespace {

Marquee::Form FormDZ() {
  return {.size = MarqueeDZ::SIZE, .oneAtATime = true};
}

}  // namespace

MarqueeDZ::MarqueeDZ() : Marquee(GetDZData().GetNotices(), FormDZ()), _isJump(true) {}

MarqueeDZ::MarqueeDZ(PlayLayerLobbyDZ& table)
    : Marquee(GetDZData().GetNotices(), FormDZ()), _isJump(false), _delegate(table) {}

void MarqueeDZ::OnCreate() {
  G_GameNetworker->SendMsg(VorlaCommand::DZ_MARQUEE);
}

void MarqueeDZ::ChangeTable() const {
  const auto line = MovingLine();
  if (!line) return;
  const IdDZ tableId = line->tableId ? IdDZ::From(line->tableId->ToJson()) : IdDZ();
  if (_isJump) return OnHuanZhuoClick(tableId);
  if (!_delegate) return;
  // A notice that names no table counts as one about another table.
  if (tableId == _delegate->Data().table.id) return;
  if (!_delegate->MustConfirmLeaving()) return OnHuanZhuoClick(tableId);
  // The box carries the table id, so the answer still refers to the notice that was tapped, even
  // if another one is moving by then.
  OpenBox(BoxDZ::GeneralTipsDZ,
          GeneralTipsRecordDZ{.msg = LEAVING_TEXT, .state = "huanzhuo", .table_id = tableId});
}

void MarqueeDZ::OnHuanZhuoClick(const IdDZ& tableId) {
  G_GameNetworker->SendMsg(
      VorlaCommand::DZ_CHANGE_TABLE,
      tableId.IsPresent() ? Json::object({{"table_id", tableId.ToJson()}}) : Json::object());
}

}  // namespace vorla::dz
