/*
 * Keeps the room schedule in step with the server and remembers which contest the player is in.
 * List replies change the schedule first, then set the current room again to renew its copy, and
 * then announce the list. A ticker does the schedule's work between replies, as windows open and
 * close. Both rely on a server time worked out from the last full list.
 */
#include "app/lobby/userdata/contest/VorlaRoomData.h"

#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/VorlaEvent.h"
#include "app/lobby/network/VorlaNetworkMgr.h"
#include "app/lobby/userdata/records/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"

namespace vorla {
namespace {

constexpr std::string_view NOVICE_TAG = "新手标记";
constexpr UnixTime FIRST_WARNING = 120;
constexpr UnixTime LAST_WARNING = 30;

/// A room that does not say when it shows is known, but never listed.
ContestRoom ReadRoom(const Json& json) {
  ContestRoom room = ContestRoom::From(json);
  if (!json.has("show_time") || !json.has("hide_time") || !json.has("is_visible")) {
    logInfo("invalid msg: room {} has no window", room.id);
    // Hiding the room makes `ParseRoom` stop after filing it as known, before it looks at the
    // window.
    room.is_visible = false;
  }
  return room;
}

}  // namespace

// `_listTicker` is the last member, so it is destroyed before the schedule and the room copy that
// `OnUpdate` reads.
VorlaRoomData::VorlaRoomData() : _listTicker(G_Scheduler->every(1, [this] { OnUpdate(); })) {
  using enum VorlaCommand;
  OnReply(GET_ROOM_LIST, [this](const Json& result) {
    // An incomplete reply ends here, before the present list has been touched.
    Require(result, {"DDZ", "nowTime"});
    OpenRoom(result["DDZ"].list(ReadRoom), TimeOf(result["nowTime"]));
  });
  OnReply(ADD_ROOM_LIST, &VorlaRoomData::OnRoomsAdded);
  OnReply(CHANGE_GAME_ROOM, &VorlaRoomData::OnRoomsChanged);
  OnReply(DELETE_GAME_ROOM, &VorlaRoomData::OnRoomDeleted);
  HandleSignUps();
  HandleContests();
  HandleRedEnvelopes();
}

void VorlaRoomData::OpenRoom(const std::vector<ContestRoom>& rooms, UnixTime nowTime) {
  // If the server says 1000 while the clock reads 940, the offset is 60, and at clock 943
  // `GetServerTime` gives 1003.
  _serverClockAhead = nowTime - G_Clock->now();
  _schedule = {};
  for (const ContestRoom& room : rooms) {
    _schedule.ParseRoom(room, nowTime);
  }
  // Setting the same id again fetches a fresh copy from the new list. If the room is no longer in
  // it, the old copy stays.
  SetCurrRoomId(_currRoomId);
  if (GetDDZRoomList().empty()) return;
  // The event carries a copy of the list, so its payload holds even if a listener changes the
  // schedule.
  DispatchCustomEvent(VorlaEvent::GET_ROOM_LIST, std::vector(GetDDZRoomList()));
}

UnixTime VorlaRoomData::GetServerTime() const {
  return G_Clock->now() + _serverClockAhead;
}

/// True if the room is listed afterwards.
bool VorlaRoomData::ReplaceRoom(const ContestRoom& room) {
  // `ParseRoom` would otherwise file a second entry under the same id.
  _schedule.Remove(room.id);
  return _schedule.ParseRoom(room, GetServerTime());
}

void VorlaRoomData::OnRoomsAdded(const Json& result) {
  Require(result, {"DDZ"});
  RoomId current = _currRoomId;
  bool changed = false;
  for (const ContestRoom& room : result["DDZ"].list(ReadRoom)) {
    // `|=` evaluates its right side even when `changed` is already true, so each room gets filed.
    changed |= ReplaceRoom(room);
    // The last novice room in the reply wins. It becomes current only after the loop, when the
    // schedule already knows it.
    if (room.front_only_tag == NOVICE_TAG) current = room.id;
  }
  FinishListChange(current, changed);
}

void VorlaRoomData::OnRoomsChanged(const Json& result) {
  Require(result, {"DDZ"});
  bool changed = false;
  for (const ContestRoom& room : result["DDZ"].list(ReadRoom)) {
    // Asked before the replacement: a listed room that is now hidden makes `ReplaceRoom` return
    // false, yet the list has changed.
    changed |= _schedule.FindListed(room.id) != nullptr;
    changed |= ReplaceRoom(room);
  }
  FinishListChange(_currRoomId, changed);
}

void VorlaRoomData::OnRoomDeleted(const Json& result) {
  Require(result, {"roomId"});
  FinishListChange(_currRoomId, _schedule.Remove(result["roomId"].integerOr(0)));
}

void VorlaRoomData::FinishListChange(RoomId current, bool listChanged) {
  // Runs even when the list is the same, since the details of an unlisted current room may have
  // changed.
  SetCurrRoomId(current);
  if (listChanged) DispatchCustomEvent(VorlaEvent::ADD_ROOM_LIST, std::vector(GetDDZRoomList()));
}

void VorlaRoomData::OnUpdate() {
  if (_schedule.Update(GetServerTime())) {
    DispatchCustomEvent(VorlaEvent::ADD_ROOM_LIST, std::vector(GetDDZRoomList()));
  }
  AnnounceComingStart();
}

void VorlaRoomData::AnnounceComingStart() const {
  const ContestRoom* room = _currRoomId ? _schedule.FindListed(_currRoomId) : nullptr;
  if (!room || room->open_type != OpenType::Time) return;
  const UnixTime left = room->start_time - GetServerTime();
  // Copied because `room` points into the schedule, which a listener to the first notice could
  // change.
  const std::string name = room->name;
  // Equality rather than `<=` keeps a notice from repeating on each later tick.
  if (left == FIRST_WARNING) DispatchCustomEvent(VorlaEvent::GAME_180_NOTICE, name);
  if (left == LAST_WARNING) DispatchCustomEvent(VorlaEvent::GAME_30_NOTICE, name);
}

void VorlaRoomData::SetCurrRoomId(RoomId id) {
  _currRoomId = id;
  // Suppose the copy is of room 7. Id 0 keeps it, id 7 renews it or, if unknown, keeps it, and an
  // unknown id 9 drops it.
  if (const ContestRoom* room = id ? _schedule.FindKnown(id) : nullptr) {
    _currRoomDetail = *room;
  } else if (id && _currRoomDetail && _currRoomDetail->id != id) {
    // The old copy would start the previous room's table.
    _currRoomDetail.reset();
  }
  DispatchCustomEvent(VorlaEvent::CUR_ROOM_CHANGE);
}

ContestRoom VorlaRoomData::EnterRoom(RoomId id) {
  SetCurrRoomId(id);
  // Ends the handler when there is no copy, so the dereference below is reached only with a value.
  DropUnless(_currRoomDetail.has_value());
  return *_currRoomDetail;
}

void VorlaRoomData::SignedUp(RoomId id, int entrants) {
  // Comes first so that listeners to both events already find the new current room.
  SetCurrRoomId(id);
  DispatchCustomEvent(VorlaEvent::ROOM_CUR_PEOPLE_CHANGE, entrants);
  DispatchCustomEvent(VorlaEvent::DDZ_SIGN_SUCCESS, entrants);
}

void VorlaRoomData::StartContest(RoomId id) {
  SetCurrRoomId(id);
  // A local copy, so that `GAME_START` still has its room if a listener to `RETURN_TO_MYSELF`
  // changes the current one.
  const auto room = _currRoomDetail;
  if (!room) return;
  DispatchCustomEvent(VorlaEvent::RETURN_TO_MYSELF);
  DispatchCustomEvent(VorlaEvent::GAME_START, *room);
}

void VorlaRoomData::RememberSeries() {
  // Without a room copy, the series noted earlier stays.
  if (_currRoomDetail) _lastFrontOnlyTag = _currRoomDetail->front_only_tag;
}

std::optional<RoomId> VorlaRoomData::GetSameTypeRoom(std::string_view tag) const {
  const ContestRoom* room = _schedule.FindListedOfSeries(tag);
  return room ? std::optional(room->id) : std::nullopt;
}

void VorlaRoomData::ContinueSignInDDZ() const {
  // Nothing is sent when no series has been noted or none of its rooms is listed at the moment.
  const auto id = _lastFrontOnlyTag ? GetSameTypeRoom(*_lastFrontOnlyTag) : std::nullopt;
  if (id) G_VorlaNetworkMgr->SendMsg(VorlaCommand::DDZ_SIGN_IN, Json::object({{"roomId", *id}}));
}

}  // namespace vorla
