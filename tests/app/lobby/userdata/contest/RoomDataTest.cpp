/*
 * Pushes room lists and contest messages into the lobby's room data, then reads back which rooms
 * are listed, which one is current and which events were raised. A list carries the server's time,
 * and advance() moves the clock on from there, so the times in these tests are server times
 * counted from NOW. A room is known to the data once offer() has listed it.
 */
#include "app/lobby/common/VorlaEvent.h"
#include "app/lobby/userdata/VorlaAllData.h"
#include "app/lobby/userdata/contest/VorlaRoomData.h"
#include "app/lobby/userdata/records/contest/ContestResult.h"
#include "support/Hall.h"

namespace vorla::test {
namespace {

using enum VorlaCommand;
using testing::ElementsAre;
using testing::IsEmpty;

/// The server's clock is far from the device's.
constexpr UnixTime NOW = 1000;

Json room(RoomId id, std::string_view series, UnixTime showTime, UnixTime hideTime = 9000) {
  return Json::object({{"id", id},
                       {"name", "整点赛"},
                       {"state", "WAITING"},
                       {"is_visible", true},
                       {"front_only_tag", series},
                       {"show_time", showTime},
                       {"hide_time", hideTime}});
}

class RoomData : public HallTest {
protected:
  RoomData() { enterLobby(); }

  static VorlaRoomData& rooms() { return G_VorlaAllData->GetRoomData(); }

  void receive(VorlaCommand code, const Json& result) {
    server.push(code, result);
    advance();
  }

  void offer(const std::vector<Json>& list) {
    receive(GET_ROOM_LIST, Json::object({{"nowTime", NOW}, {"DDZ", Json::array(list)}}));
  }

  // Sorted by id, so the tests check which rooms are listed but not their order.
  static std::vector<RoomId> listed() {
    std::vector<RoomId> ids;
    std::ranges::transform(rooms().GetDDZRoomList(), std::back_inserter(ids), &ContestRoom::id);
    std::ranges::sort(ids);
    return ids;
  }
};

TEST_F(RoomData, RoomsOfASeriesReplaceEachOtherByTheServersClock) {
  // At 1000 the latest show time reached in series a is 950, shared by rooms 2 and 3, and room 2
  // stays. Room 5 has no series and replaces nothing; room 6 has an empty hide_time and is left
  // out.
  offer({room(1, "a", 900), room(2, "a", 950), room(3, "a", 950), room(4, "a", 1020, 1040),
         room(5, "", 900), room(6, "", 900).set("hide_time", {})});
  EXPECT_THAT(listed(), ElementsAre(2, 5));
  advance(21);
  EXPECT_THAT(listed(), ElementsAre(4, 5));
  // Room 4 hides at 1040, and room 2, which it replaced, does not come back although its own hide
  // time is 9000.
  advance(20);
  EXPECT_THAT(listed(), ElementsAre(5));

  const Json started = room(5, "", 900).set("state", "PLAYING");
  receive(CHANGE_GAME_ROOM, Json::object({{"DDZ", Json::array({started})}}));
  EXPECT_THAT(listed(), IsEmpty());
}

TEST_F(RoomData, ATimedContestWarnsTwiceBeforeItsStart) {
  // The start is 1130 on the server's clock, so the notices fall 120 s before it, at 1010, and 30
  // s before it, at 1100.
  offer({room(1, "", 900).set("open_type", "TIME").set("start_time", "1130")});
  std::vector<UnixTime> warned;
  const auto note = [&warned] { warned.push_back(rooms().GetServerTime()); };
  const auto first = G_Events->subscribe(VorlaEvent::GAME_180_NOTICE, note);
  const auto last = G_Events->subscribe(VorlaEvent::GAME_30_NOTICE, note);
  rooms().SetCurrRoomId(1);
  advance(130);
  EXPECT_THAT(warned, ElementsAre(1010, 1100));
}

TEST_F(RoomData, AnUnknownRoomDoesNotStartThePreviousRoomsTable) {
  offer({room(1, "a", 900)});
  rooms().SetCurrRoomId(1);
  receive(ESCAPE_FROM_DDZ, Json::object());
  EXPECT_EQ(rooms().GetCurrRoomDetail().value().id, 1);

  // Room 1 is still current here, so a start for room 99 that fell back on it would raise the
  // event and fail.
  const auto never = G_Events->subscribe(VorlaEvent::GAME_START, [] { ADD_FAILURE(); });
  receive(GAME_START, Json::object({{"roomId", 99}}));
  EXPECT_FALSE(rooms().GetCurrRoomDetail());
}

TEST_F(RoomData, AResultOfAnUnknownRoomIsAnnouncedAndKeepsTheSeries) {
  offer({room(1, "a", 900), room(2, "b", 900)});
  int results = 0;
  const auto counting = G_Events->subscribe(VorlaEvent::GAME_RESULT, [&results] { ++results; });
  // The unknown room comes last: if its result cleared the remembered series, the sign-in below
  // would not go to room 2.
  for (const RoomId id : {2, 99}) {
    receive(GAME_RESULT,
            Json::object({{"roomId", id}, {"roomName", ""}, {"myRank", 4}, {"rewards", ""}}));
  }
  EXPECT_EQ(results, 2);
  EXPECT_EQ(rooms().GetCurrRoomId(), 0);

  rooms().ContinueSignInDDZ();
  advance(FRAME_TIME);
  EXPECT_THAT(server.received(DDZ_SIGN_IN), ElementsAre(Json::object({{"roomId", 2}})));
}

TEST_F(RoomData, ARefusedLeaveKeepsTheRoom) {
  rooms().SetCurrRoomId(202);
  // A reply with a msg is a refusal; an empty one confirms the leave and resets the id to 0.
  receive(CANCEL_SIGN_UP_JJ_DDZ_RESULT, Json::object({{"msg", "比赛即将开始"}}));
  EXPECT_EQ(rooms().GetCurrRoomId(), 202);
  receive(CANCEL_SIGN_UP_JJ_DDZ_RESULT, Json::object());
  EXPECT_EQ(rooms().GetCurrRoomId(), 0);
}

}  // namespace
}  // namespace vorla::test
