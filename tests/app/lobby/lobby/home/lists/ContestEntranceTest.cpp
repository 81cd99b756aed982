#include "app/lobby/mainmgr/VorlaMainMgr.h"
#include "app/lobby/mainmgr/module/VorlaModuleDefine.h"
#include "app/lobby/userdata/VorlaAllData.h"
#include "app/lobby/userdata/contest/VorlaRoomData.h"
#include "engine/render/nodes/Sprite.h"
#include "engine/render/text/Label.h"
#include "support/Hall.h"

namespace vorla::test {
namespace {

using enum VorlaCommand;

constexpr UnixTime HOUR = 3600;

// Does nothing by itself; the factory needs some module to return, so that entering a table
// succeeds without a real game.
class Table : public VorlaModuleMgr {
  void OnLoadingOver() override {}
  void OnChangeModule() override {}
};

class ContestRooms : public HallTest {
protected:
  void openRooms() {
    enterLobby();
    // Registered before the games list is used. The room is copied, so it can still be examined
    // after the start, and seatedIn stays empty as long as no table was entered.
    G_VorlaModuleDefine->Register(MODULE::DDZ,
                                  [this](const ModuleStart&, const ModuleExtra& extra) {
                                    seatedIn = *extra.room;
                                    return create<Table>();
                                  });
    chooseCell("List_games", 0);
  }

  /// Lists the stand-in's timed room once for each set of changed members.
  void listRooms(const std::vector<Json>& changes) {
    auto list = server.fixture(GET_ROOM_LIST);
    Json rooms = Json::array();
    for (const auto& change : changes) {
      // Ids count from 1, and the sort weight follows them, so cards appear in the order of the
      // changes and can be found by index.
      const auto id = rooms.size() + 1;
      auto room = list["DDZ"].at(3).set("id", id).set("sort_weight", id).set("front_only_tag", id);
      // Applied last, so a change may replace any member, even those just set.
      for (const auto& [key, value] : change.members()) {
        room.set(key, value);
      }
      rooms.push(room);
    }
    server.answer(GET_ROOM_LIST, list.set("DDZ", rooms));
  }

  template <class T = Node>
  static Handle<T> onCard(int index, const std::string& name) {
    // Looks inside one card. A search of the whole screen could find the same name on another
    // card.
    return showing("List_rooms").as<ListView>()->item(index)->find<T>("card/" + name);
  }

  void push(VorlaCommand code, std::string_view json) {
    server.push(code, *Json::parse(json));
    advance();
  }

  // The times in the tests are offsets from the server's time in the room list, not from the clock
  // of the machine.
  const UnixTime now = server.fixture(GET_ROOM_LIST)["nowTime"].integerOr(0);
  std::optional<ContestRoom> seatedIn;
};

TEST_F(ContestRooms, ACardSaysWhenItsContestStarts) {
  // An empty tag gives the time of day: 300 seconds after 20:00 is 20:05, and three days later the
  // weekday is added. With the room's own tag the card counts down in minutes, so 6000 seconds
  // read 100:00, past the hour. The other cards name the number of players instead.
  const std::pair<Json, std::string> cards[] = {
      {Json::object({{"tag", ""}, {"start_time", now + 300}, {"is_showdown", true}}), "20:05"},
      {Json::object({{"tag", ""}, {"start_time", now + 72 * HOUR + 300}}), "周二 20:05"},
      {Json::object({{"start_time", now + 6000}}), "100:00"},
      {Json::object({{"open_type", "PEOPLE"}, {"open_min_number", 3}}), "满3人开赛"},
      {Json::object({{"enroll_type", "2"}, {"open_min_number", 50}}), "50人 在抢红包"},
      {Json::object({{"start_time", now + 3}}), "00:03"}};
  std::vector<Json> changes;
  for (const auto& [change, text] : cards) {
    changes.push_back(change);
  }
  listRooms(changes);
  openRooms();
  for (int index = 0; const auto& [change, text] : cards) {
    EXPECT_EQ(onCard<Label>(index++, "Text_time")->text(), text);
  }
  picture("lobby_rooms_timed");

  // Five seconds take 100:00 down to 99:55, while the card with three seconds left stops at 00:00
  // and does not go below.
  advance(5);
  EXPECT_EQ(onCard<Label>(2, "Text_time")->text(), "99:55");
  EXPECT_EQ(onCard<Label>(5, "Text_time")->text(), "00:00");
}

TEST_F(ContestRooms, BadgesAndTheSignedUpMarkFollowTheRoom) {
  openRooms();
  EXPECT_FALSE(onCard(0, "Sprite_free")->isVisible());
  EXPECT_EQ(onCard<Sprite>(1, "Sprite_free")->picture(), "vl_hall_gamelabel_jj.png");
  EXPECT_FALSE(onCard(2, "Sprite_free")->isVisible());
  EXPECT_TRUE(onCard(3, "Sprite_free")->isVisible());

  G_VorlaAllData->GetRoomData().SetCurrRoomId(201);
  EXPECT_TRUE(onCard(0, "Sprite_hasSignIn")->isVisible());
  picture("lobby_rooms_signed_up");
  // Room 203 as the current one shows no mark on any card, and the mark of room 201 must go out as
  // well.
  G_VorlaAllData->GetRoomData().SetCurrRoomId(203);
  EXPECT_FALSE(showing("Sprite_hasSignIn"));
}

TEST_F(ContestRooms, ARunningContestIsOfferedInPlaceOfTheSignUp) {
  // The server names room 202 as the running one, although the first card is chosen below. The
  // player has to end up in 202.
  server.answer(CHECK_IS_GAMEING_DDZ,
                Json::object({{"isGaming", true}, {"msg", "比赛还在进行"}, {"roomId", 202}}));
  openRooms();
  chooseCell("List_rooms", 0);
  EXPECT_TRUE(shows("比赛还在进行"));
  picture("lobby_running_contest");
  choose("Button_left");
  EXPECT_EQ(seatedIn.value().id, 202);
}

TEST_F(ContestRooms, ARedEnvelopeSignUpIsRefusedOrSeatsThePlayer) {
  openRooms();
  // The message decides: with text the player stays in the lobby, and an empty one seats the
  // player. If the reply also has a relief count, even 0, the box about missing gold opens in
  // place of a plain tip.
  push(RED_ENVELOPE_SIGN_UP_JJ_DDZ_RESULT, R"({"msg": "今日已满", "roomId": 203})");
  EXPECT_TRUE(onTop(BOX_TYPE::MB_TIPS));
  EXPECT_FALSE(seatedIn);
  push(RED_ENVELOPE_SIGN_UP_JJ_DDZ_RESULT, R"({"msg": "金币不足", "free_relief_count": 0})");
  EXPECT_TRUE(onTop(BOX_TYPE::MB_GOLD_NOT_ENOUGH_REDDZ));
  push(RED_ENVELOPE_SIGN_UP_JJ_DDZ_RESULT, R"({"msg": "", "roomId": 203, "is_auto_enter": true})");
  EXPECT_TRUE(seatedIn.value().is_auto_enter);
}

TEST_F(ContestRooms, AContestThatDoesNotStartMentionsTheRefundOnlyIfThereWasAFee) {
  openRooms();
  for (const auto code : {GAME_OPEN_FAILED, GAME_CANCEL}) {
    // Both codes are tried with and without a fee, so the refund line must depend on the fee and
    // not on the reason.
    for (const bool isFree : {false, true}) {
      server.push(code, Json::object({{"roomId", 201},
                                      {"roomName", "周末赛"},
                                      {"isFree", isFree},
                                      {"currPlayerNumber", 0}}));
      advance();
      EXPECT_TRUE(shows("您报名的 周末赛"));
      EXPECT_EQ(shows("报名费将退还至邮箱"), !isFree);
      if (code == GAME_OPEN_FAILED && !isFree) picture("lobby_contest_failed");
      // Closes the box, so that the next round cannot pass on the text of this one.
      press(KeyName::Back);
    }
  }
}

}  // namespace
}  // namespace vorla::test
