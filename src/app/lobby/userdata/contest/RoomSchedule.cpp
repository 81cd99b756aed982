/*
 * Sorts contest rooms by their time window into those listed now and those still pending, next to
 * a list of all that were filed. `ParseRoom` places a room once, and `Update` must then be called
 * as time passes to move it on or drop it. The caller supplies the time, and neither method sorts
 * the listed rooms. Pointers from the finders lead into the vectors, so a change to the schedule
 * can leave them dangling.
 */
#include "app/lobby/userdata/contest/RoomSchedule.h"

#include <algorithm>

namespace vorla {
namespace {

template <class Value, class Field>
const ContestRoom* Find(const std::vector<ContestRoom>& rooms, const Value& value, Field field) {
  const auto found = std::ranges::find(rooms, value, field);
  return found == rooms.end() ? nullptr : &*found;
}

/// False if the list has a room of the same series that is as new or newer.
bool Join(std::vector<ContestRoom>& rooms, const ContestRoom& room) {
  const auto rival = std::ranges::find(rooms, room.front_only_tag, &ContestRoom::front_only_tag);
  // Rooms with an empty tag belong to no series and never push each other out.
  if (!room.front_only_tag.empty() && rival != rooms.end()) {
    // With a rival shown at 100, a room shown at 90 or 100 is refused, while one shown at 120
    // replaces it and goes to the end.
    if (rival->show_time >= room.show_time) return false;
    rooms.erase(rival);
  }
  rooms.push_back(room);
  return true;
}

}  // namespace

const ContestRoom* RoomSchedule::FindListed(RoomId id) const {
  return Find(_landlordRooms, id, &ContestRoom::id);
}

const ContestRoom* RoomSchedule::FindKnown(RoomId id) const {
  return Find(_all, id, &ContestRoom::id);
}

const ContestRoom* RoomSchedule::FindListedOfSeries(std::string_view tag) const {
  return Find(_landlordRooms, tag, &ContestRoom::front_only_tag);
}

bool RoomSchedule::ParseRoom(const ContestRoom& room, UnixTime now) {
  // Hidden and expired rooms are kept here too, for `FindKnown`. The id is not compared with those
  // already filed, so a caller that replaces a room has to call `Remove` first.
  _all.push_back(room);
  // The window is half open: with show 100 and hide 200, a room is pending at 99, listed from 100
  // to 199 and neither at 200.
  if (!room.is_visible || !room.isWaiting || now >= room.hide_time) return false;
  if (now >= room.show_time) return Join(_landlordRooms, room);
  Join(_pending, room);
  return false;
}

bool RoomSchedule::Remove(RoomId id) {
  const auto hasId = [id](const ContestRoom& room) { return room.id == id; };
  std::erase_if(_all, hasId);
  std::erase_if(_pending, hasId);
  return std::erase_if(_landlordRooms, hasId) > 0;
}

bool RoomSchedule::Update(UnixTime now) {
  const auto isOver = [now](const ContestRoom& room) { return room.hide_time <= now; };
  const auto isDue = [now](const ContestRoom& room) { return room.show_time <= now; };
  const bool anyOver = std::erase_if(_landlordRooms, isOver) > 0;
  // Expired rooms go before the due ones are listed. A pending room with the window 100 to 200 is
  // dropped by an update at 250 and never appears.
  std::erase_if(_pending, isOver);
  for (const ContestRoom& room : _pending) {
    if (isDue(room)) Join(_landlordRooms, room);
  }
  // The erasure stands left of `||` because it must always run; behind a true `anyOver` it would
  // be skipped, and the due rooms would stay pending.
  return std::erase_if(_pending, isDue) > 0 || anyOver;
}

void RoomSchedule::Sort() {
  // Ascending by weight, then by show time: (2, 100), (2, 150), (3, 50). Full ties keep their
  // present order.
  std::ranges::stable_sort(_landlordRooms, {}, [](const ContestRoom& room) {
    return std::pair(room.sort_weight, room.show_time);
  });
}

void RoomSchedule::SetRound(RoomId id, int round) {
  const auto room = std::ranges::find(_landlordRooms, id, &ContestRoom::id);
  // Each list holds its own copy of the room, so the round is written to both.
  if (room != _landlordRooms.end()) room->curr_round_number = round;
  const auto known = std::ranges::find(_all, id, &ContestRoom::id);
  if (known != _all.end()) known->curr_round_number = round;
}

}  // namespace vorla
