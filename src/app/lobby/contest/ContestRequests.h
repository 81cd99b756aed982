#pragma once

#include "app/lobby/config/VorlaCommand.h"
#include "app/lobby/userdata/records/contest/ContestRoom.h"

namespace vorla {

/// Sends one of the many requests whose only argument is a room.
void SendRoomRequest(VorlaCommand code, RoomId room);

}  // namespace vorla
