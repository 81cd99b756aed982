/*
 * Ties the hall's contest commands to the Doudizhu table. Signing up takes the fee, prepares the
 * table and, after a wait, pushes the start through the hall; the client then plays on the
 * Doudizhu server, and the table's onGameOver brings the outcome back to the hall. _fee holds what
 * can still be refunded, and _next holds the one pending push, so cancelling has to deal with
 * both.
 */
#include "peers/doudizhu/StandInContest.h"

#include <algorithm>
#include <charconv>
#include <numeric>
#include <string_view>
#include <utility>
#include <vector>

namespace vorla::test {
namespace {

using enum VorlaCommand;

constexpr Seconds FILLING_TIME = 3;
constexpr Seconds RESULT_DELAY = 4;
constexpr int CONTEST_HANDS = 2;

/// The refusals of a fee that the purse cannot pay, as the hall's error table names them.
constexpr int GOLD_SHORT = -24;
constexpr int TICKETS_SHORT = -34;

// Keeps empty parts: "a||b" gives three, and an empty text gives one. When no separator is left,
// end is the text's size and start moves past it, which ends the loop.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find(separator, start), text.size());
    parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

}  // namespace

// Entries of one kind add up: "GOLD,100|TICKET,2|GOLD,50" gives 150 gold and 2 tickets. Entries
// without a second field, with a negative amount or with one that is not a number are skipped, as
// are other kinds.
StandInContest::Amounts StandInContest::Amounts::of(std::string_view rewards) {
  Amounts amounts;
  for (const std::string_view entry : split(rewards, '|')) {
    const std::vector<std::string_view> fields = split(entry, ',');
    if (fields.size() < 2) continue;
    std::int64_t amount = 0;
    const auto [end, error] =
        std::from_chars(fields[1].data(), fields[1].data() + fields[1].size(), amount);
    if (error != std::errc() || amount < 0) continue;
    if (fields[0] == "GOLD") amounts.gold += amount;
    if (fields[0] == "TICKET") amounts.tickets += amount;
  }
  return amounts;
}

StandInContest::StandInContest(HallPeer& hall, DoudizhuPeer& doudizhu)
    : _hall(hall), _table(doudizhu.table) {
  signUpWith(DDZ_SIGN_IN, "room");
  signUpWith(SIGN_UP_JJ_DDZ_RESULT, "matchRoom");
  for (const auto code : {RED_ENVELOPE_SIGN_UP_JJ_DDZ_RESULT, RESURRECTION_RED_ENVELOPE_DDZ}) {
    onAccepted(code, [this] { startRedEnvelopeRound(); });
  }
  // Signing out before the start gives the fee back; leaving a running game does not.
  for (const auto code : {GAME_CANCEL, CANCEL_SIGN_UP_JJ_DDZ_RESULT}) {
    onAccepted(code, [this] {
      // Once the start has been pushed _fee is empty, so cancelling later gives nothing back.
      refundFee();
      stop();
    });
  }
  for (const auto code : {ESCAPE_FROM_DDZ, EXIT_RED_ENVELOPE_DDZ}) {
    onAccepted(code, [this] {
      _fee = {};
      stop();
    });
  }
  _hall.answerWith(CHECK_IS_GAMEING_DDZ, [this](const Json&) { return runningGame(); });
  _hall.answerWith(GAME_RANK, [this](const Json&) { return standings(); });
}

/// The request is still answered from the fixtures.
void StandInContest::onAccepted(VorlaCommand code, std::function<void()> consequence) {
  _hall.answerWith(code, [this, code, consequence = std::move(consequence)](const Json& data) {
    // Stored before the consequence runs, because startRedEnvelopeRound reads it. Data without a
    // room keeps the previous one.
    if (data.has("roomId")) _roomId = data["roomId"];
    consequence();
    return _hall.fixture(code, data);
  });
}

/// A sign-up pays the room's fee from the player's purse, or is refused when the purse cannot.
void StandInContest::signUpWith(VorlaCommand code, std::string_view kind) {
  const auto verdict = [this](const Json& data) {
    const Amounts fee = feeOf(data["roomId"]);
    const StandInPlayer& player = _hall.player();
    // Gold is checked first, so a purse short of both is told about the gold.
    if (player.gold() < fee.gold) return GOLD_SHORT;
    if (player.tickets() < fee.tickets) return TICKETS_SHORT;
    return 0;
  };
  _hall.answerWith(code, verdict, [this, code, kind](const Json& data) {
    // Signing up for another room moves the sign-up, and its fee with it.
    refundFee();
    _roomId = data["roomId"];
    _fee = feeOf(_roomId);
    _hall.player().addGold(-_fee.gold);
    _hall.player().addTickets(-_fee.tickets);
    startContest(kind);
    return _hall.fixture(code, data);
  });
}

void StandInContest::refundFee() {
  // Emptying the fee while reading it keeps a second refund from paying again.
  const Amounts fee = std::exchange(_fee, {});
  _hall.player().addGold(fee.gold);
  _hall.player().addTickets(fee.tickets);
}

// A sign-up may still be waiting for its start or already be at the table, so both are ended.
void StandInContest::stop() {
  _next.cancel();
  _table.abandon();
}

StandInContest::Amounts StandInContest::feeOf(const Json& roomId) const {
  return Amounts::of(listedRoom(roomId)["enroll_cost"].textOr());
}

void StandInContest::startContest(std::string_view kind) {
  _table.room = tableFixture(kind).set("roomId", _roomId).set("roomTitle", listedRoom()["name"]);
  _table.handsPerGame = CONTEST_HANDS;
  // The table calls this right after the last settlement; the delay lets the settlement be seen
  // before the result.
  _table.onGameOver = [this] { _next.after(RESULT_DELAY, [this] { announceResult(); }); };
  _next.after(FILLING_TIME, [this] {
    _fee = {};  // spent once the contest starts
    _hall.push(GAME_START, Json::object({{"roomId", _roomId}}));
  });
}

// A round is a single hand and takes no fee. Its round number is the table's count of finished
// hands, contests included, and the envelope is offered at once when the hand ends.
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
  // Seats with equal scores stay in seat order and share a rank, so two leaders at 1010 both get
  // rank 1 and the first prize.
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
  // With a tie, the row at rank - 1 may belong to the other seat, but tied rows carry the same
  // rewards. For 1010, 980 and 980, rank 2 reads the second row for either seat.
  result.set("myRank", rank)
      .set("ranks", rows)
      .set("rewards", rows.at(static_cast<std::size_t>(rank - 1))["rewards"]);
  result.set("roomName", listedRoom()["name"]).set("is_jinji_match", listedRoom()["is_jinji"]);
  _hall.push(GAME_RESULT, result.set("roomId", _roomId));
  // The prize goes into the purse; items go to the bag, which the stand-in does not keep.
  const Amounts prize = Amounts::of(result["rewards"].textOr());
  _hall.player().addGold(prize.gold);
  _hall.player().addTickets(prize.tickets);
}

void StandInContest::offerRedEnvelope() {
  _hall.push(RED_ENVELOPE_STATE_DDZ, tableFixture("redEnvelopeReady"));
}

Json StandInContest::runningGame() const {
  const bool isGaming = _table.isRunning();
  return Json::object({{"isGaming", isGaming}, {"roomId", isGaming ? _roomId : 0}, {"msg", ""}});
}

// A room that is not in the list gives an empty Json, so feeOf finds no cost and the sign-up is
// free.
Json StandInContest::listedRoom(const Json& roomId) const {
  for (const Json& room : _hall.fixture(GET_ROOM_LIST)["DDZ"].items()) {
    if (room["id"].integer() == roomId.integer()) return room;
  }
  return {};
}

}  // namespace vorla::test
