#pragma once

#include "app/lobby/network/OfflineResponder.h"
#include "app/lobby/userdata/records/contest/ContestRoom.h"

namespace vorla {

class VorlaRoomData;
class VorlaUserData;

/// Answers the few commands that offline play needs, inside the call that sends them.
class OfflineHall : public OfflineResponder {
public:
  OfflineHall(VorlaUserData& user, VorlaRoomData& rooms) : _user(user), _rooms(rooms) {}

  void Answer(VorlaCommand code, const Json& data) override;

private:
  void LogIn();
  void SignIn(RoomId room);

  VorlaUserData& _user;
  VorlaRoomData& _rooms;
};

}  // namespace vorla
