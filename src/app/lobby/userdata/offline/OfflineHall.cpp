/*
 * Stands in for the server by putting ready-made records into the user and room data. Login has to
 * come before sign-in, which reads the player's gold and faults without a record.
 */
#include "app/lobby/userdata/offline/OfflineHall.h"

#include "app/lobby/common/Settings.h"
#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/VorlaEvent.h"
#include "app/lobby/userdata/contest/VorlaRoomData.h"
#include "app/lobby/userdata/offline/OfflineData.h"
#include "app/lobby/userdata/player/VorlaUserData.h"
#include "app/lobby/userdata/records/rewards/ActivityEntry.h"
#include "engine/storage/Storage.h"

namespace vorla {

void OfflineHall::Answer(VorlaCommand code, const Json& data) {
  using enum VorlaCommand;
  switch (code) {
    case LOGIN: return LogIn();
    case DDZ_SIGN_IN: return SignIn(data["roomId"].integerOr(0));
    case GET_ROOM_LIST:
      return _rooms.OpenRoom(OfflineData::GLOBAL_RoomList(), OfflineData::NOW_TIME);
    case GET_ACTIVITY_TYPE: return DispatchCustomEvent(VorlaEvent::GET_ACTIVITY_TYPE, {});
    default: return;
  }
}

void OfflineHall::LogIn() {
  UserInfo player = OfflineData::GLOBAL_UserData();
  // A player who cannot afford even the cheapest room starts afresh.
  const std::int64_t stored = G_Storage->getInteger(OfflineData::GOLD_KEY);
  // With 28 or more stored, that amount is used; with 27, the record keeps its own 12000.
  if (stored >= OfflineData::EntryCost(OfflineData::GLOBAL_Sign.roomId)) player.gold = stored;
  _user.LogIn(std::move(player));
}

void OfflineHall::SignIn(RoomId room) {
  const std::int64_t cost = OfflineData::EntryCost(room);
  // Leaves before anything has changed, so a refused player keeps both gold and room.
  if (cost > _user.GetGold()) return DispatchCustomEvent(VorlaEvent::GOLD_NOT_ENOUGH);

  G_Settings->GLOBAL_ROOMID = room;
  // SetGold also stores the new amount and announces it; a free room skips both.
  if (cost > 0) _user.SetGold(_user.GetGold() - cost);
  // The contest runs under the one fixed sign-up; the room really chosen is kept in GLOBAL_ROOMID.
  _rooms.SignedUp(OfflineData::GLOBAL_Sign.roomId, OfflineData::GLOBAL_Sign.roomPlayerNumber);
  _rooms.StartContest(OfflineData::GLOBAL_Sign.roomId);
}

}  // namespace vorla
