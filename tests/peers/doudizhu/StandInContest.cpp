#include "peers/doudizhu/StandInContest.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace vorla::test {
namespace {

using enum VorlaCommand;

constexpr Seconds FILLING_TIME = 3;
constexpr Seconds RESULT_DELAY = 4;
constexpr int CONTEST_HANDS = 2;

}  // namespace

StandInContest::StandInContest(HallPeer& hall, DoudizhuPeer& doudizhu)
    : _hall(hall), _table(doudizhu.table) {
  onAccepted(DDZ_SIGN_IN, [this] { startContest("room"); });
  onAccepted(SIGN_UP_JJ_DDZ_RESULT, [this] { startContest("matchRoom"); });
  for (const auto code : {RED_ENVELOPE_SIGN_UP_JJ_DDZ_RESULT, RESURRECTION_RED_ENVELOPE_DDZ}) {
    onAccepted(code, [this] { startRedEnvelopeRound(); });
  }
  for (const auto code :
       {GAME_CANCEL, CANCEL_SIGN_UP_JJ_DDZ_RESULT, ESCAPE_FROM_DDZ, EXIT_RED_ENVELOPE_DDZ}) {
    onAccepted(code, [this] {
      _next.cancel();
      _table.abandon();
    });
  }
  _hall.answerWith(CHECK_IS_GAMEING_DDZ, [this](const Json&) { return runningGame(); });
  _hall.answerWith(GAME_RANK, [this](const Json&) { return standings(); });
}

/// The request is still answered from the fixtures.
void StandInContest::onAccepted(VorlaCommand code, std::function<void()> consequence) {
  _hall.answerWith(code, [this, code, consequence = std::move(consequence)](const Json& data) {
    if (data.has("roomId")) _roomId = data["roomId"];
    consequence();
    return _hall.fixture(code, data);
  });
}

void StandInContest::startContest(std::string_view kind) {
  _table.room = tableFixture(kind).set("roomId", _roomId).set("roomTitle", listedRoom()["name"]);
  _table.handsPerGame = CONTEST_HANDS;
  _table.onGameOver = [this] { _next.after(RESULT_DELAY, [this] { announceResult(); }); };
  _next.after(FILLING_TIME, [this] {
    _hall.push(GAME_START, Json::object({{"roomId", _roomId}}));
  });
}

void StandInContest::startRedEnvelopeRound() {
  _table.room = tableFixture("redEnvelopeRoom").set("roomId", _roomId).set("roomTempId", _roomId);
  _table.room.set("cur_round", _table.handsFinished());
  _table.handsPerGame = 1;
  _table.onGameOver = [this] { offerRedEnvelope(); };
  _next.after(FILLING_TIME, [this] { _hall.push(RED_ENVELOPE_DDZ_START); });
}

Json StandInContest::ranks() const {
  const Json players = tableFixture("players");
  // The table's winner takes the contest's first prize.
  const Json prize = _hall.fixture(GAME_RANK)["ranks"].at(0)["rewards"];
  std::vector<int> seats(ScriptedTable::SEATS);
  std::iota(seats.begin(), seats.end(), 0);
  std::ranges::stable_sort(seats, std::greater(),
                           [this](int seat) { return _table.scoreOf(seat); });
  Json rows = Json::array();
  for (const int seat : seats) {
    const int rank = _table.rankOf(seat);
    rows.push(Json::object({{"rank", rank},
                            {"nickname", players.at(static_cast<std::size_t>(seat))["nick"]},
                            {"score", _table.scoreOf(seat)},
                            {"rewards", rank == 1 ? prize : Json("")}}));
  }
  return rows;
}

Json StandInContest::standings() const {
  return _hall.fixture(GAME_RANK)
      .set("roomName", listedRoom()["name"])
      .set("myRank", _table.rankOf(ScriptedTable::CLIENT_SEAT))
      .set("playerNum", ScriptedTable::SEATS)
      .set("tableNum", 1)
      .set("ranks", ranks());
}

void StandInContest::announceResult() {
  Json result = tableFixture(_table.clientWon() ? "contestWon" : "contestLost");
  const Json rows = ranks();
  const int rank = _table.rankOf(ScriptedTable::CLIENT_SEAT);
  result.set("myRank", rank)
      .set("ranks", rows)
      .set("rewards", rows.at(static_cast<std::size_t>(rank - 1))["rewards"]);
  result.set("roomName", listedRoom()["name"]).set("is_jinji_match", listedRoom()["is_jinji"]);
  _hall.push(GAME_RESULT, result.set("roomId", _roomId));
}

void StandInContest::offerRedEnvelope() {
  _hall.push(RED_ENVELOPE_STATE_DDZ, tableFixture("redEnvelopeReady"));
}

Json StandInContest::runningGame() const {
  const bool isGaming = _table.isRunning();
  return Json::object({{"isGaming", isGaming}, {"roomId", isGaming ? _roomId : 0}, {"msg", ""}});
}

Json StandInContest::listedRoom() const {
  for (const Json& room : _hall.fixture(GET_ROOM_LIST)["DDZ"].items()) {
    if (room["id"].integer() == _roomId.integer()) return room;
  }
  return {};
}

}  // namespace vorla::test
