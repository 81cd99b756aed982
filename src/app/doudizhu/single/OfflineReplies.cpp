/*
 * Builds the offline server's replies from fixed room, seat and score figures and from what the
 * caller passes in. Nothing is remembered between calls: SConnector decides what happens and in
 * which order the replies go out. Small helpers give the wrapping, the turn announcements, the
 * card lists and the per-seat tables one common shape. Until the final result, the only whole hand
 * that is told is the human's.
 */
#include "app/doudizhu/single/OfflineReplies.h"

#include "app/doudizhu/configs/Replies.h"
#include "app/doudizhu/utils/WQCard.h"

namespace vorla::ddz::OfflineReplies {
namespace {

namespace Code = Protocol::Response::Game;

// The login reply names this room, while the seating and the seat records name the one below.
constexpr int LOGIN_ROOM_ID = 100137;
constexpr int TABLE_ROOM_ID = 100120;
constexpr int TABLE_ID = 1;
constexpr int CONTEST_MODEL = 1;
constexpr int HUMAN_UID = 100001;

Json reply(int code, const Json& data) {
  return Json::object({{"code", code}, {"data", data}});
}

// A pass has this shape too, as `playerNotSend` uses it: `callId` is then the seat that passed,
// not the one to move.
Json turn(int code, SeatId seat) {
  return reply(code, Json::object({{"callId", numberOf(seat)}}));
}

/// Built-in portraits, so that the two computers can be told apart.
constexpr std::string_view ROBOT_PICTURE = "71";
constexpr std::string_view ASTRONAUT_PICTURE = "19";

// Declining is 2, not 0. The human's requests also say yes with 1, which SConnector::humanRequest
// tests for.
int decision(bool yes) {
  return yes ? 1 : 2;
}

// Keeps the order of `cards`, so a hand that is to be laid out in order must be sorted before it
// comes here.
Json toJson(const Cards& cards) {
  std::vector<Json> codes;
  for (const CardCode card : cards) {
    codes.emplace_back(card.text());
  }
  return Json::array(codes);
}

// `uid` is a Json because the human's is a number and the computers' are texts. The human's record
// is built without a picture and so carries a default Json there.
Json seatRecord(SeatId seat, std::string_view nick, const Json& uid, const Json& picture = {}) {
  return Json::object({{"coin", 0},
                       {"coins", 0},
                       {"nick", nick},
                       {"picture", picture},
                       {"roomId", TABLE_ROOM_ID},
                       {"score", STARTING_SCORE},
                       {"seatId", numberOf(seat)},
                       {"sex", 0},
                       {"tableId", TABLE_ID},
                       {"uid", uid},
                       {"word", ""}});
}

// Makes an object with one entry for each seat, keyed by the seat's number as text; `field` picks
// the value out of the outcome. The tables in `gameComplete` are built through it, so their keys
// agree.
template <class Field>
Json bySeat(const PerSeat<SeatOutcome>& results, Field field) {
  Json values = Json::object();
  for (const SeatId seat : ALL_SEATS) {
    values.set(std::to_string(numberOf(seat)), field(results[seat]));
  }
  return values;
}

}  // namespace

// Every seat but One gets the second name, even the human's; `gameReady` asks only for the two
// computers.
std::string_view computerName(SeatId seat) {
  return seat == SeatId::One ? "机器人甲" : "机器人乙";
}

// Describes a contest room without a game to resume: `isContinue` is 0, and `rate` is 1, the
// multiple with which SConnector starts each game.
Json initOk() {
  return reply(Code::InitOk, Json::object({{"baseCoins", 1},
                                           {"coins", 0},
                                           {"gameBombAdd", 0},
                                           {"isComplete", 0},
                                           {"isContinue", 0},
                                           {"isExtra", 0},
                                           {"isGaming", 0},
                                           {"isShowdown", 1},
                                           {"modelId", CONTEST_MODEL},
                                           {"myRank", 0},
                                           {"rake", 0},
                                           {"rate", 1},
                                           {"rateMax", 0},
                                           {"roomId", LOGIN_ROOM_ID},
                                           {"roomPlayerNumber", 3},
                                           {"roomRound", 1},
                                           {"roomStateDesc", ""},
                                           {"roomTitle", "金币赛"},
                                           {"score", STARTING_SCORE}}));
}

Json queued() {
  return reply(Code::Queued, Json::object());
}

// The keys do not follow the SeatId names: "0" holds the human, who sits at SeatId::Two, and "2"
// holds the computer at SeatId::Zero. Where somebody sits is told by the `seatId` inside each
// record.
Json gameReady() {
  return reply(Code::GameReady,
               Json::object({{"isNewGame", 1},
                             {"modelId", CONTEST_MODEL},
                             {"roomId", TABLE_ROOM_ID},
                             {"seatId", numberOf(HUMAN_SEAT)},
                             {"tableId", TABLE_ID},
                             {"0", seatRecord(HUMAN_SEAT, "斗地主", HUMAN_UID)},
                             {"1", seatRecord(SeatId::One, computerName(SeatId::One),
                                              "100120robot10403", ROBOT_PICTURE)},
                             {"2", seatRecord(SeatId::Zero, computerName(SeatId::Zero),
                                              "100120robot10579", ASTRONAUT_PICTURE)}}));
}

// `rate` is the whole multiple after the change, not a factor: after a call and one grab it is 4.
Json tableTimesUpdate(SeatId seat, int rate) {
  return reply(Code::TableTimesUpdate,
               Json::object({{"rateId", numberOf(seat)}, {"rate_num", 1}, {"rate", rate}}));
}

// Nobody plays with an open hand, hence the three zeros and the three empty objects. The hand is
// sorted here because SPlayer keeps it the other way round, lowest first.
Json sendCard(const Cards& humanHand) {
  const Json hidden = Json::object();
  return reply(Code::SendCard,
               Json::object({{"showCard", Json::array({0, 0, 0})},
                             {"showCardInfo", Json::array({hidden, hidden, hidden})},
                             {"myCard", toJson(sortedHighestFirst(humanHand))}}));
}

Json turnCallLord(SeatId seat) {
  return turn(Code::TurnCallLord, seat);
}

Json turnGrabLord(SeatId seat) {
  return turn(Code::TurnGrabLord, seat);
}

Json callLord(SeatId seat, bool called) {
  return reply(Code::CallLord,
               Json::object({{"beLordId", numberOf(seat)}, {"beLordInfo", decision(called)}}));
}

Json grabLord(SeatId seat, bool grabbed) {
  return reply(Code::GrabLord,
               Json::object({{"grabLordId", numberOf(seat)}, {"grabLordInfo", decision(grabbed)}}));
}

// `lordHand` must already include the three `lordCards`: the human gets it as the complete new
// hand, not as an addition to the first deal.
Json callLordOver(SeatId seat, const Cards& lordCards, const Cards& lordHand) {
  Json data = Json::object({{"lordBonus", 1},
                            {"noteCards", "S1M124A4K4Q4J4T494847464544434"},
                            {"lordId", numberOf(seat)},
                            {"lordCard", toJson(lordCards)}});
  if (seat == HUMAN_SEAT) data.set("myCard", toJson(sortedHighestFirst(lordHand)));
  return reply(Code::CallLordOver, data);
}

Json turnSendCard(SeatId seat) {
  return turn(Code::TurnSendCard, seat);
}

// `cardType` goes out as the enumerator's number, so renumbering CardType changes this message.
Json playerSendCard(SeatId seat, const Cards& cards, CardType type) {
  return reply(Code::PlayerSendCard, Json::object({{"noteCards", "S1M122A4K4Q4J4T492847363514131"},
                                                   {"callId", numberOf(seat)},
                                                   {"sendCards", toJson(cards)},
                                                   {"cardType", static_cast<int>(type)}}));
}

Json playerNotSend(SeatId seat) {
  return turn(Code::PlayerNotSend, seat);
}

// `scoreTotal` is the change and `score` the balance after it: a landlord who wins 4 points gets 4
// and 104, a farmer who loses 2 gets -2 and 98. No coins are at stake, so `total` is zero for each
// seat. `cards` tells what each seat still held.
Json gameComplete(const PerSeat<SeatOutcome>& results, const RateReason& reason) {
  const Json scores = bySeat(results, [](const SeatOutcome& seat) { return seat.score; });
  const Json totals =
      bySeat(results, [](const SeatOutcome& seat) { return STARTING_SCORE + seat.score; });
  const Json zeros = bySeat(results, [](const SeatOutcome&) { return 0; });
  const Json cards = bySeat(results, [](const SeatOutcome& seat) { return toJson(seat.cards); });
  // The braces turn the flag into 1 or 0, so that a number is sent and not true or false.
  const Json winners = bySeat(results, [](const SeatOutcome& seat) { return int{seat.win}; });
  const Json rateReason = Json::object({{"grab_lord", 2},
                                        {"spring", int{reason.spring}},
                                        {"boom", reason.bombCount},
                                        {"rocket", int{reason.rocket}}});
  return reply(Code::GameComplete, Json::object({{"score", totals},
                                                 {"scoreTotal", scores},
                                                 {"cards", cards},
                                                 {"total", zeros},
                                                 {"giveup", zeros},
                                                 {"isWinner", winners},
                                                 {"rate_reason", rateReason}}));
}

}  // namespace vorla::ddz::OfflineReplies
