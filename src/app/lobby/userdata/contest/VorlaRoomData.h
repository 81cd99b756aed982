#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/lobby/userdata/IVorlaData.h"
#include "app/lobby/userdata/contest/RoomSchedule.h"

namespace vorla {

/// The Doudizhu contest rooms on offer, and the contest that the player is signed up for.
class VorlaRoomData : public IVorlaData {
public:
  VorlaRoomData();

  const std::vector<ContestRoom>& GetDDZRoomList() const { return _schedule.Listed(); }
  void SortDDZRoomList() { _schedule.Sort(); }

  /// Takes a whole list, with the server's time of day.
  void OpenRoom(const std::vector<ContestRoom>& rooms, UnixTime nowTime);
  UnixTime GetServerTime() const;

  /// 0 when the player is signed up for none.
  RoomId GetCurrRoomId() const { return _currRoomId; }
  void SetCurrRoomId(RoomId id);

  /// A copy of the current room, which stays after the room has been left.
  const std::optional<ContestRoom>& GetCurrRoomDetail() const { return _currRoomDetail; }

  /// Makes the room current, and announces the sign-up or the start.
  void SignedUp(RoomId id, int entrants);
  void StartContest(RoomId id);

  /// Notes the current room's series for `ContinueSignInDDZ`.
  void RememberSeries();

  /// Signs up for the listed room of the series that was played last, if there is one.
  void ContinueSignInDDZ() const;
  std::optional<RoomId> GetSameTypeRoom(std::string_view tag) const;

private:
  void HandleSignUps();
  void HandleContests();
  void HandleRedEnvelopes();

  bool ReplaceRoom(const ContestRoom& room);
  void OnRoomsAdded(const Json& result);
  void OnRoomsChanged(const Json& result);
  void OnRoomDeleted(const Json& result);
  void FinishListChange(RoomId current, bool listChanged);
  void OnUpdate();
  void AnnounceComingStart() const;

  /// Drops the message when the room is unknown.
  ContestRoom EnterRoom(RoomId id);

  RoomSchedule _schedule;
  UnixTime _serverClockAhead = 0;
  RoomId _currRoomId = 0;
  std::optional<ContestRoom> _currRoomDetail;
  std::optional<std::string> _lastFrontOnlyTag;
  Subscription _listTicker;
};

}  // namespace vorla
