#pragma once

#include <string_view>
#include <vector>

#include "app/lobby/userdata/records/contest/ContestRoom.h"

namespace vorla {

/// Which contest rooms are listed now and which come later. Of a series, only the room that was
/// shown last is listed.
class RoomSchedule {
public:
  const std::vector<ContestRoom>& Listed() const { return _landlordRooms; }

  /// Null when there is none. For use on the spot, never to store.
  const ContestRoom* FindListed(RoomId id) const;
  const ContestRoom* FindKnown(RoomId id) const;
  const ContestRoom* FindListedOfSeries(std::string_view tag) const;

  /// Files a room. True if it is listed at once.
  bool ParseRoom(const ContestRoom& room, UnixTime now);

  /// True if the room was listed.
  bool Remove(RoomId id);

  /// Drops what has run out and lists what has become due. True if there was any of either.
  bool Update(UnixTime now);

  void Sort();
  void SetRound(RoomId id, int round);

private:
  std::vector<ContestRoom> _landlordRooms;
  std::vector<ContestRoom> _pending;
  std::vector<ContestRoom> _all;
};

}  // namespace vorla
