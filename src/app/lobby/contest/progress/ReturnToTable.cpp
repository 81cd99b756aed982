/*
 * Takes the current room from the room data and switches from the lobby to its table.
 */
#include "app/lobby/contest/progress/ReturnToTable.h"

#include "app/lobby/mainmgr/VorlaMainMgr.h"
#include "app/lobby/userdata/VorlaAllData.h"
#include "app/lobby/userdata/contest/VorlaRoomData.h"

namespace vorla {

void ReturnToTable() {
  const std::optional<ContestRoom> room = G_VorlaAllData->GetRoomData().GetCurrRoomDetail();
  // Must precede the dereference below, which needs a room.
  expect(room.has_value(), "there is no contest to return to");
  G_VorlaMainMgr->ChangeModule(MODULE::DDZ, MODULE::LOBBY, *room);
}

}  // namespace vorla
