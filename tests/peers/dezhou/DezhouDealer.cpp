/*
 * Runs a Hold'em table for the one player against robots taken from the fixtures. Requests change
 * the seats or hand a bet to act, while the play moves on two timers that advance in tick: _next
 * for the hand's next step and _turnClock for the player's time. A hand goes from startHand to
 * proceed, which offers a turn, deals a street or calls settle, and settle schedules the next
 * hand. The player's stack remains part of the purse's gold: spend and win change both, so sitting
 * down and leaving do not touch the purse.
 */
#include "peers/dezhou/DezhouDealer.h"

#include <algorithm>
#include <map>
#include <numeric>

#include <fmt/format.h>

#include "peers/dezhou/HoldemHands.h"

namespace vorla::test {
namespace {

constexpr VorlaCommand LOGIN{100001};
constexpr VorlaCommand EXIT_GAME{100005};
constexpr VorlaCommand GET_ROOM_LIST{400001};
constexpr VorlaCommand GOTO_ROOM{400003};
constexpr VorlaCommand LOGOUT_ROOM{400004};
constexpr VorlaCommand SIT_DOWN{400005};
constexpr VorlaCommand STAND_UP{400006};
constexpr VorlaCommand TO_REWARD{400007};
constexpr VorlaCommand USER_BET{400009};
constexpr VorlaCommand ROOM_OPTIONS{400010};
constexpr VorlaCommand FAST_ENTER{400011};
constexpr VorlaCommand LOAD_COMPLETE{400012};
constexpr VorlaCommand CHANGE_TABLE{400013};
constexpr VorlaCommand ADD_CHIP{400014};
constexpr VorlaCommand ENTER_FOREGROUND{400016};

constexpr VorlaCommand OUT_CARD{410001};
constexpr VorlaCommand HAVE_SIT_DOWN{410002};
constexpr VorlaCommand HAVE_DISCARD{410003};
constexpr VorlaCommand HAVE_STAND_UP{410004};
constexpr VorlaCommand PLAY_START{410005};
constexpr VorlaCommand SEND_CARD{410006};
constexpr VorlaCommand ROOM_FLOP{410007};
constexpr VorlaCommand ROOM_ONE_CARD{410008};
constexpr VorlaCommand SETTLEMENT{410009};
constexpr VorlaCommand JACKPOT_CHANGE{410010};
constexpr VorlaCommand HAVE_BET{410011};
constexpr VorlaCommand DEALER{410012};
constexpr VorlaCommand TO_REWARD_RESULT{410015};
constexpr VorlaCommand HAVE_ADD_CHIP{410016};

// As an amount to bet, anything below 0 folds. userBet falls back to this value when a request
// carries no number.
constexpr int FOLD = -1;

/// "50/100" as its two amounts.
std::pair<std::int64_t, std::int64_t> Amounts(const std::string& text, std::int64_t low,
                                              std::int64_t high) {
  // The fallbacks apply as a pair: "50/x" gives low and high, not 50 and high. A number too large
  // for 64 bits ends the same way, since std::stoll throws for it too.
  const auto slash = text.find('/');
  if (slash == std::string::npos) return {low, high};
  try {
    return {std::stoll(text.substr(0, slash)), std::stoll(text.substr(slash + 1))};
  } catch (const std::exception&) {
    return {low, high};
  }
}

Json Flag(bool visible, std::int64_t num) {
  return Json::object({{"is_visible", visible}, {"num", num}});
}

}  // namespace

// The seed serves twice: _random starts from it here and decides when robots raise, and startHand
// passes it to ShuffledDeck.
DezhouDealer::DezhouDealer(DezhouPeer& dezhou, std::uint64_t seed)
    : _dezhou(dezhou), _seed(seed), _random(static_cast<std::mt19937::result_type>(seed)) {
  answerRequests();
}

// The table's requests

void DezhouDealer::answerRequests() {
  // Here the snapshot is the answer itself. The two requests below push it as a GOTO_ROOM message
  // first and then answer with their own fixture.
  _dezhou.answerWith(GOTO_ROOM,
                     [this](const Json& data) { return openTable(roomOf(data["tableId"])); });
  for (const VorlaCommand code : {FAST_ENTER, CHANGE_TABLE}) {
    _dezhou.answerWith(code, [this, code](const Json& data) {
      // Quick start seats the player at the table of the fixtures; a change of table, at the next
      // table of the same room.
      Json tableId = _dezhou.fixture(GOTO_ROOM)["table"]["id"];
      if (code == CHANGE_TABLE) {
        // Without a table_id, a player at table 7 is moved to table 8. If the current table has no
        // integer id, the count starts from the fixtures' table.
        tableId = data.has("table_id") ? data["table_id"]
                                       : Json(_room.tableId.integerOr(tableId.integerOr(0)) + 1);
      }
      _dezhou.push(GOTO_ROOM, openTable(roomOf(tableId)));
      return _dezhou.fixture(code, data);
    });
  }
  _dezhou.answerWith(LOAD_COMPLETE, [this](const Json&) {
    return Json::object({{"state", _running ? "playing" : "waiting"}, {"pot", pot()}});
  });
  _dezhou.answerWith(SIT_DOWN, [this](const Json& data) { return sitDown(data); });
  _dezhou.answerWith(USER_BET, [this](const Json& data) { return userBet(data); });
  _dezhou.answerWith(ADD_CHIP, [this](const Json& data) { return topUp(data); });
  _dezhou.answerWith(TO_REWARD, [this](const Json& data) { return tip(data); });
  _dezhou.answerWith(STAND_UP, [this](const Json& data) {
    // Of the requests that give up the seat, this one alone has leave push HAVE_STAND_UP.
    leave(true);
    return _dezhou.fixture(STAND_UP, data);
  });
  for (const VorlaCommand code : {LOGOUT_ROOM, EXIT_GAME}) {
    _dezhou.answerWith(code, [this, code](const Json& data) {
      leave(false);
      return _dezhou.fixture(code, data);
    });
  }
  // Back from the background, the player is sent to the rooms and has left the table.
  _dezhou.answerWith(ENTER_FOREGROUND, [this](const Json& data) {
    leave(false);
    return _dezhou.fixture(ENTER_FOREGROUND, data);
  });
}

// Starts from the fixtures' table and overrides it from the room list. An option titled "50/100"
// and a row with the limit "2000/10000" give blinds of 50 and 100 and a buy-in between 2000 and
// 10000. An id that no row has keeps the fixtures' amounts.
DezhouDealer::Room DezhouDealer::roomOf(const Json& tableId) const {
  const Json table = _dezhou.fixture(GOTO_ROOM)["table"];
  Room room{.tableId = tableId.isNull() ? table["id"] : tableId,
            .name = table["name"].textOr(),
            .smallBlind = table["small_blind"].integerOr(50),
            .bigBlind = table["big_blind"].integerOr(100),
            .cost = table["cost"].integerOr(2000),
            .costMax = table["cost_max"].integerOr(10000)};
  for (const Json& option : _dezhou.fixture(ROOM_OPTIONS).items()) {
    const Json rows =
        _dezhou.fixture(GET_ROOM_LIST, Json::object({{"option_id", option["option_id"]}}));
    for (const Json& row : rows.items()) {
      // The two defaults differ so that a row without an integer id never matches a table without
      // one.
      if (row["table_id"].integerOr(-1) != room.tableId.integerOr(-2)) continue;
      std::tie(room.smallBlind, room.bigBlind) =
          Amounts(option["option_title"].textOr(), room.smallBlind, room.bigBlind);
      std::tie(room.cost, room.costMax) = Amounts(row["limit"].textOr(), room.cost, room.costMax);
      room.name = row["id"].dump();
      return room;
    }
  }
  return room;
}

Json DezhouDealer::openTable(const Room& room) {
  // Comes first, while the old seats and the old turn still exist, so that a player in a hand is
  // folded properly. It may schedule proceed for the old hand, which the cancel after it takes
  // back.
  leave(false);
  _next.cancel();
  _turnClock.cancel();
  _room = room;
  _smallBlind = room.smallBlind;
  _bigBlind = room.bigBlind;
  _running = false;
  _toAct.reset();
  _board.clear();
  _seats.clear();
  _chipsBrought = 0;
  // The others at the table are those of the fixtures, with stacks in proportion to the room.
  const Json fixture = _dezhou.fixture(GOTO_ROOM)["table"];
  // A fixture stack of 4000 under a maximum of 10000 becomes 2000 in a room whose maximum is 5000.
  // The floor of 1 keeps the division below from dividing by 0.
  const std::int64_t fixtureMost = std::max<std::int64_t>(fixture["cost_max"].integerOr(1), 1);
  for (const Json& record : fixture["sits"].items()) {
    Seat seat{.sit = record["sit_id"].smallIntegerOr(0),
              .playerId = record["player_id"],
              .nickname = record["nickname"].textOr(),
              .picture = record["picture"].textOr(),
              .stack = record["bet"].integerOr(0) * room.costMax / fixtureMost};
    _chipsBrought += seat.stack;
    _seats.push_back(seat);
  }
  std::ranges::sort(_seats, {}, &Seat::sit);
  return snapshot();
}

// Builds on the fixture record of the same player, or on the first record when there is none, so
// that fields not set here still have a value. Everything that changes in play is then written
// over it.
Json DezhouDealer::seatRecord(const Seat& seat) const {
  Json record = Json::object();
  for (const Json& fixture : _dezhou.fixture(GOTO_ROOM)["table"]["sits"].items()) {
    if (fixture["player_id"] == seat.playerId || record.size() == 0) record = fixture;
  }
  // is_translucent marks a seat that is not in the running hand, such as one that sat down during
  // it.
  record.set("sit_id", seat.sit)
      .set("player_id", seat.playerId)
      .set("nickname", seat.nickname)
      .set("picture", seat.picture)
      .set("bet", seat.stack)
      .set("curr_wager", seat.inRound)
      .set("wager", seat.inHand)
      .set("is_translucent", _running && !seat.dealt)
      .set("is_give_up", seat.folded)
      .set("is_playing", seat.dealt)
      .set("is_sit_down", true);
  if (seat.isPlayer) {
    record.set("gold", _dezhou.player().gold()).set("signature", "").set("masking", false);
  }
  return record;
}

Json DezhouDealer::seatRecords() const {
  Json sits = Json::array();
  for (const Seat& seat : _seats)
    sits.push(seatRecord(seat));
  return sits;
}

Json DezhouDealer::tableInfo() const {
  const Json fixture = _dezhou.fixture(GOTO_ROOM)["table"];
  Json sidePots = Json::array();
  const auto all = pots();
  std::int64_t main = 0;
  // The first pot is the main one and the rest are side pots; with no pots at all, main stays 0.
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (i == 0) {
      main = all[i].amount;
    } else {
      sidePots.push(all[i].amount);
    }
  }
  return Json::object({{"id", _room.tableId},
                       {"name", _room.name},
                       {"small_blind", _smallBlind},
                       {"big_blind", _bigBlind},
                       {"pot_limit", false},
                       {"cost", _room.cost},
                       {"cost_max", _room.costMax},
                       {"min_enter_gold", _room.cost},
                       {"operation_cd", fixture["operation_cd"].integerOr(15)},
                       {"state", _running ? "playing" : "waiting"},
                       {"main_pot", main},
                       {"side_pots", sidePots},
                       {"pot", pot()},
                       {"sits", seatRecords()},
                       {"player_num", static_cast<std::int64_t>(_seats.size())}});
}

Json DezhouDealer::snapshot() const {
  Json cards = Json::array();
  for (const std::string& card : _board)
    cards.push(card);
  Json mine = Json::array();
  if (const Seat* player = playerSeat(); player && player->dealt) {
    for (const std::string& card : player->cards)
      mine.push(card);
  }
  // A turn_id of 0 says that nobody is to act, as seats are numbered from 1.
  return Json::object({{"table", tableInfo()},
                       {"my_card", mine},
                       {"cards", cards},
                       {"turn_id", _toAct.value_or(0)},
                       {"card_type_str", ""},
                       {"isReconnect", false}});
}

Json DezhouDealer::sitDown(const Json& data) {
  if (playerSeat() != nullptr) return Json::object();
  StandInPlayer& purse = _dezhou.player();
  // With a buy-in from 2000 to 10000, a purse of 6500 brings 6500 and one of 1500 is refused. The
  // gold is not reduced here, because the stack still belongs to it until chips are bet.
  const std::int64_t buyIn = std::min(_room.costMax, purse.gold());
  if (buyIn < _room.cost) return Json::object({{"msg", "金币不足，不能坐下"}});

  int sit = data["sit"].smallIntegerOr(0);
  const auto taken = [this](int wanted) { return seat(wanted) != nullptr; };
  // A seat that is out of range or taken is replaced by the lowest free one. If sit is still 0
  // after the search, the table is full.
  if (sit < 1 || sit > SEATS || taken(sit)) {
    sit = 0;
    for (int free = 1; free <= SEATS && sit == 0; ++free) {
      if (!taken(free)) sit = free;
    }
  }
  if (sit == 0) return Json::object({{"msg", "座位已满"}});

  const Json login = _dezhou.fixture(LOGIN);
  _seats.push_back(Seat{.sit = sit,
                        .playerId = login["id"],
                        .nickname = login["nickname"].textOr(),
                        .picture = login["picture"].textOr(),
                        .stack = buyIn,
                        .isPlayer = true});
  std::ranges::sort(_seats, {}, &Seat::sit);
  _chipsBrought += buyIn;
  _dezhou.push(HAVE_SIT_DOWN,
               Json::object({{"sits", seatRecords()},
                             {"sit_id", sit},
                             {"userinfo", Json::object({{"player_id", login["id"]}})},
                             {"dealer_sit_id", _dealerSit},
                             {"small_blind_sit_id", 0},
                             {"big_blind_sit_id", 0},
                             {"msg", ""}}));
  // During a hand the new seat has no cards and waits; the hand that settle schedules will deal it
  // in.
  if (!_running) _next.after(BEFORE_A_HAND, [this] { startHand(); });
  return Json::object();
}

// Does nothing if the player is not seated, so callers need not check. A seat in a running hand
// stays in _seats under its negated number, where playerSeat and nextSeat pass it over but pots
// still counts its chips, until settle removes it. Any other seat is erased at once.
void DezhouDealer::leave(bool standUpPush) {
  // The seated player; one who left during this hand is already out of it.
  const auto found =
      std::ranges::find_if(_seats, [](const Seat& seat) { return seat.isPlayer && seat.sit > 0; });
  if (found == _seats.end()) return;
  Seat& player = *found;
  // Copied because the erase below can remove the seat that `player` refers to, while the push and
  // the turn check still need both values.
  const int sit = player.sit;
  const Json id = player.playerId;
  if (player.live()) {
    // What the player has put in stays in the pot; the stack goes back to the purse.
    player.folded = true;
    _dezhou.push(HAVE_DISCARD, Json::object({{"sit_id", sit}, {"player_id", id}}));
  }
  _chipsBrought -= player.stack;
  player.stack = 0;
  // dealt stays set after a hand is settled, until the next startHand. Without the test of
  // _running, a player who leaves between hands would be kept as if still in a pot.
  player.dealt = player.dealt && _running;
  player.sit = -sit;  // no longer at the table, but still in the pot's accounts
  if (!player.dealt) std::erase_if(_seats, [](const Seat& seat) { return seat.sit < 0; });
  if (standUpPush) {
    _dezhou.push(HAVE_STAND_UP, Json::object({{"sits", seatRecords()},
                                              {"sit_id", sit},
                                              {"player_id", id},
                                              {"dealer_sit_id", _dealerSit},
                                              {"small_blind_sit_id", 0},
                                              {"big_blind_sit_id", 0},
                                              {"msg", ""}}));
  }
  // The seat whose turn it was is gone, so proceed must look for the next one. On anyone else's
  // turn the hand's next step is already scheduled.
  if (_running && _toAct == sit) {
    _turnClock.cancel();
    _next.after(BETWEEN_STREETS, [this] { proceed(); });
  }
}

Json DezhouDealer::topUp(const Json& data) {
  Seat* player = nullptr;
  for (Seat& seat : _seats) {
    if (seat.isPlayer && seat.sit > 0) player = &seat;
  }
  if (player == nullptr) return Json::object({{"msg", "您还没有坐下"}});
  if (player->live() && _running) return Json::object({{"msg", "请在本局结束后补充筹码"}});
  // The stack is part of the gold, so just the difference is free to bring. With a maximum of
  // 10000, a stack of 4000 and 9000 gold, the table has room for 6000 but 5000 are left to add.
  const std::int64_t room = std::max<std::int64_t>(_room.costMax - player->stack, 0);
  const std::int64_t offTable = _dezhou.player().gold() - player->stack;
  const std::int64_t chips =
      std::clamp<std::int64_t>(data["num"].integerOr(0), 0, std::min(room, offTable));
  if (chips <= 0) return Json::object({{"msg", "金币不足"}});
  player->stack += chips;
  _chipsBrought += chips;
  _dezhou.push(HAVE_ADD_CHIP, Json::object({{"sit_id", player->sit}, {"bet", player->stack}}));
  // A player without chips brings the table to a halt, since startHand then returns without
  // scheduling another hand. The new chips set it going again.
  if (!_running) _next.after(BEFORE_A_HAND, [this] { startHand(); });
  return Json::object({{"msg", ""}});
}

Json DezhouDealer::tip(const Json& data) {
  for (Seat& seat : _seats) {
    // The tip is one small blind whatever the request says, and a stack that cannot pay it gives
    // nothing. It leaves the table for good, so the stack, the purse and _chipsBrought all go
    // down.
    if (!seat.isPlayer || seat.sit < 0 || seat.stack < _smallBlind) continue;
    seat.stack -= _smallBlind;
    _dezhou.player().addGold(-_smallBlind);
    _chipsBrought -= _smallBlind;
    _dezhou.push(TO_REWARD_RESULT, Json::object({{"sit_id", seat.sit},
                                                 {"bet", seat.stack},
                                                 {"num", _smallBlind},
                                                 {"sound", data["sound"].integerOr(1)}}));
  }
  return Json::object();
}

Json DezhouDealer::userBet(const Json& data) {
  // A bet out of turn changes nothing and gets an empty answer.
  if (!waitsForThePlayer()) return Json::object();
  // Stopped before the bet is made, so that the timeout cannot act for the player as well.
  _turnClock.cancel();
  act(at(*_toAct), data["num"].integerOr(FOLD));
  return Json::object();
}

// A hand

void DezhouDealer::startHand() {
  const Seat* player = playerSeat();
  // Returning here schedules nothing more: the table rests until sitDown or topUp calls for a
  // hand.
  if (_running || player == nullptr || player->stack == 0) return;
  // A seat that has lost its chips buys in again.
  for (Seat& seat : _seats) {
    // Rebuilding the seat from its identity and stack puts all else back to its defaults: cards,
    // bets, and whether it was dealt in, has folded or has acted.
    seat = Seat{.sit = seat.sit,
                .playerId = seat.playerId,
                .nickname = seat.nickname,
                .picture = seat.picture,
                .stack = seat.stack,
                .isPlayer = seat.isPlayer};
    if (!seat.isPlayer && seat.stack < _bigBlind) {
      _chipsBrought += _room.costMax - seat.stack;
      seat.stack = _room.costMax;
      _dezhou.push(HAVE_ADD_CHIP, Json::object({{"sit_id", seat.sit}, {"bet", seat.stack}}));
    }
    seat.dealt = seat.stack > 0;
  }
  // One stack alone cannot play a hand.
  if (std::ranges::count_if(_seats, &Seat::dealt) < 2) return;

  _running = true;
  _board.clear();
  _deck = ShuffledDeck(_seed);
  _round = 1;
  _minRaise = _bigBlind;
  _dealerSit = *nextSeat(_dealerSit, &Seat::live);
  const bool headsUp = std::ranges::count_if(_seats, &Seat::dealt) == 2;
  // With two players the dealer posts the small blind: at seats 2 and 6 with the dealer at 2, the
  // blinds are 2 and 6. With seats 2, 4 and 6 and the same dealer, they are 4 and 6.
  const int smallSit = headsUp ? _dealerSit : *nextSeat(_dealerSit, &Seat::live);
  const int bigSit = *nextSeat(smallSit, &Seat::live);

  _dezhou.push(PLAY_START, Json::object());
  Seat& dealer = at(_dealerSit);
  Json record = Json::object(
      {{"dealer", Json::object({{"sit_id", dealer.sit}, {"player_id", dealer.playerId}})}});
  postBlind(at(smallSit), _smallBlind, "small_blind", record);
  postBlind(at(bigSit), _bigBlind, "big_blind", record);
  _dezhou.push(DEALER, record.set("pot", pot()));

  for (Seat& seat : _seats) {
    if (!seat.dealt) continue;
    // Hole cards come off the back of the deck, as the board's cards do later, so both draw from
    // what is left.
    seat.cards = {_deck.back(), _deck[_deck.size() - 2]};
    _deck.resize(_deck.size() - 2);
  }
  Json deal = Json::object();
  // The push carries the player's cards alone; those of the robots are first sent by settle, and
  // then only at a showdown.
  if (const Seat* me = playerSeat(); me && me->dealt) {
    deal.set("card1", me->cards[0]).set("card2", me->cards[1]);
  }
  _dezhou.push(SEND_CARD, deal);
  _raises = 0;
  // proceed starts its search at the seat after _toAct, so the first to speak is the one after the
  // big blind. With two players that is the dealer.
  _toAct = bigSit;
  _next.after(DEALING, [this] { proceed(); });
}

// A stack smaller than the blind posts all it has. Posting does not set acted, so the big blind
// still gets a turn when everyone else just calls.
void DezhouDealer::postBlind(Seat& seat, std::int64_t blind, const char* name, Json& record) {
  const std::int64_t posted = std::min(blind, seat.stack);
  spend(seat, posted);
  seat.inRound += posted;
  record.set(name, Json::object({{"sit_id", seat.sit},
                                 {"player_id", seat.playerId},
                                 {"num", posted},
                                 {"bet", seat.stack}}));
}

// A call or raise is offered only to a stack larger than the amount to call. With 200 to call, a
// stack of 1000 may call or raise, while one of 200 or less can go all in or fold. The number with
// raise is the least increase on top of the call, not the total to put in.
Json DezhouDealer::buttonsFor(const Seat& seat) const {
  const std::int64_t toCall = currentBet() - seat.inRound;
  const bool canCall = toCall > 0 && seat.stack > toCall;
  const bool canRaise = seat.stack > toCall;
  return Json::object(
      {{"call", Flag(canCall, std::min(toCall, seat.stack))},
       {"raise", Flag(canRaise, _minRaise)},
       {"allin", Flag(true, seat.stack)},
       {"check", Flag(toCall <= 0, 0)},
       {"fold", Flag(true, FOLD)},
       {"quick_bet", quickBets(seat, std::max<std::int64_t>(toCall, 0), _minRaise)}});
}

Json DezhouDealer::quickBets(const Seat& seat, std::int64_t toCall, std::int64_t minRaise) const {
  Json bets = Json::array();
  const auto offer = [&](std::int64_t num, const std::string& name, int type) {
    // num is the whole amount to put in, the call included. An offer below the least raise, or one
    // that would take the full stack, is still listed but disabled.
    const bool legal = num >= toCall + minRaise && num < seat.stack;
    bets.push(Json::object({{"is_visible", true},
                            {"is_enable", legal},
                            {"num", std::max<std::int64_t>(num, 0)},
                            {"name", name},
                            {"type", type}}));
  };
  if (_round == 1) {
    // Before the flop: raises to a multiple of the big blind.
    for (const int times : {2, 3, 4})
      offer(times * _bigBlind - seat.inRound, fmt::format("{}", times), 0);
  } else {
    // The pot is counted as it would stand after the call. With 600 in the pot and 200 to call
    // that is 800, so the offers are 600, 733 and 1000.
    const std::int64_t inPot = pot() + toCall;
    offer(toCall + inPot / 2, "1/2", 1);
    offer(toCall + inPot * 2 / 3, "2/3", 1);
    offer(toCall + inPot, "1", 1);
  }
  return bets;
}

void DezhouDealer::offerTurn() {
  Seat& seat = at(*_toAct);
  Json turn = Json::object({{"sit_id", seat.sit},
                            {"player_id", seat.playerId},
                            {"bet", seat.stack},
                            {"player_name", seat.nickname}});
  if (seat.isPlayer) {
    turn.set("buttons", buttonsFor(seat));
    // One second more than the operation_cd that the table reports, so the player's time here runs
    // out after the announced countdown.
    const Seconds turnTime = static_cast<Seconds>(tableInfo()["operation_cd"].integerOr(15)) + 1;
    _turnClock.after(turnTime, [this] { actForThePlayer(); });
  } else {
    _next.after(ROBOT_THINKS, [this] { robotActs(); });
  }
  _dezhou.push(OUT_CARD, turn);
}

// Carries out a turn for robot, player and timeout alike, and then schedules proceed. num is the
// number of chips to put in now: below 0 folds, and so does 0 when there is a bet to call.
void DezhouDealer::act(Seat& seat, std::int64_t num) {
  const std::int64_t toCall = std::max<std::int64_t>(currentBet() - seat.inRound, 0);
  seat.acted = true;
  if (num < 0 || (num == 0 && toCall > 0)) {
    seat.folded = true;
    _dezhou.push(HAVE_DISCARD, Json::object({{"sit_id", seat.sit},
                                             {"player_id", seat.playerId},
                                             {"player_name", seat.nickname}}));
    _next.after(BETWEEN_STREETS / 2, [this] { proceed(); });
    return;
  }
  // Less than a call calls; a raise below the least raise is made the least raise.
  std::int64_t put = std::max(num, toCall);
  // With 200 to call and a least raise of 100, an amount of 250 becomes 300. The limit to the
  // stack comes last, so a stack of 260 goes all in with 260, short of a full raise.
  if (put > toCall && put - toCall < _minRaise) put = toCall + _minRaise;
  put = std::min(put, seat.stack);

  // Taken before the chips move, since currentBet would otherwise already include this seat's bet.
  const std::int64_t before = currentBet();
  spend(seat, put);
  seat.inRound += put;
  if (seat.inRound > before) {
    ++_raises;
    // The next raise must be at least as large as the largest so far: going from 200 to 500 lifts
    // the least raise to 300. A short all-in leaves it as it was.
    _minRaise = std::max(_minRaise, seat.inRound - before);
    // Everyone else must answer the higher bet, including those who have already acted in this
    // round.
    for (Seat& other : _seats) {
      if (&other != &seat) other.acted = false;
    }
  }
  // The order matters: a bet that empties the stack is reported as all_in even if it is just a
  // call or a raise.
  const char* type = seat.stack == 0 ? "all_in"
                     : put == 0      ? "check"
                     : put > toCall  ? "raise"
                                     : "call";
  _dezhou.push(HAVE_BET, Json::object({{"sit_id", seat.sit},
                                       {"player_id", seat.playerId},
                                       {"type", type},
                                       {"num", put},
                                       {"bet", seat.stack},
                                       {"curr_wager", seat.inRound},
                                       {"wager", seat.inHand},
                                       {"pot", pot()},
                                       {"player_name", seat.nickname}}));
  _next.after(BETWEEN_STREETS / 2, [this] { proceed(); });
}

// Weighs a strength from the cards against the price of staying in. The result goes through act
// like the player's bets, so its limits on raises and stacks apply here too.
void DezhouDealer::robotActs() {
  Seat& seat = at(*_toAct);
  const std::int64_t toCall = std::max<std::int64_t>(currentBet() - seat.inRound, 0);
  // How much the robot likes its cards, 0 to 1.
  double strength = 0;
  if (_board.empty()) {
    const int high = std::max(RankOfCard(seat.cards[0]), RankOfCard(seat.cards[1]));
    const bool pair = RankOfCard(seat.cards[0]) == RankOfCard(seat.cards[1]);
    // A pair of rank 6 gives about 0.77 and so may raise. Without a pair, a high card of rank 12
    // gives 0.6, or 0.65 when both cards start with the same character.
    strength =
        pair ? 0.6 + high / 35.0 : high / 20.0 + (seat.cards[0][0] == seat.cards[1][0] ? 0.05 : 0);
  } else {
    std::vector<std::string> cards(_board);
    cards.insert(cards.end(), seat.cards.begin(), seat.cards.end());
    const int type = static_cast<int>(BestHoldemHand(cards).type);
    // Hand type 1 gives 0.2, type 2 gives 0.4, and from type 5 on it is 1. After the flop, raising
    // therefore takes type 4 or better.
    strength = std::min(0.2 + 0.2 * (type - 1), 1.0);
  }
  // Drawn on every robot turn, whether it is used or not, so the number of draws does not depend
  // on the cards.
  const double chance = std::uniform_real_distribution(0.0, 1.0)(_random);
  const std::int64_t inPot = pot() + toCall;
  std::int64_t num = 0;
  // Even a strong hand raises in only about four turns of ten, and not once the round has seen two
  // raises, which keeps robots from raising each other without end.
  if (strength > 0.75 && chance < 0.4 && _raises < 2) {
    num = toCall + std::max(_minRaise, inPot / 2);  // a raise
  } else if (toCall == 0) {
    num = 0;  // a check
  } else if (toCall <= _bigBlind || strength >= static_cast<double>(toCall) / inPot + 0.15) {
    // Up to one big blind is called with any cards. Above that, with 300 to call and 600 in the
    // pot, the price is 300/900 plus 0.15, about 0.48: a strength of 0.6 calls and 0.4 folds.
    num = toCall;
  } else {
    num = FOLD;
  }
  act(seat, num);
}

void DezhouDealer::actForThePlayer() {
  // The turn may have passed or the player may have left by the time the clock runs out.
  if (!waitsForThePlayer()) return;
  Seat& seat = at(*_toAct);
  // Running out of time costs the hand only when there is a bet to answer; otherwise it is a
  // check.
  act(seat, currentBet() > seat.inRound ? FOLD : 0);
}

// The acted flag gives each seat a turn even when no one has bet, as with the big blind before the
// flop.
bool DezhouDealer::needsToAct(const Seat& seat) const {
  return seat.canAct() && (!seat.acted || seat.inRound < currentBet());
}

// Decides what comes next after each action, deal and departure. It settles when one live seat is
// left, offers the next turn while some seat owes one, and otherwise closes the betting round and
// deals a street or settles.
void DezhouDealer::proceed() {
  if (!_running) return;
  if (std::ranges::count_if(_seats, &Seat::live) <= 1) return settle();
  // With one seat left that can bet, and nothing for it to answer, no one is left to bet against.
  const auto able = std::ranges::count_if(_seats, &Seat::canAct);
  // If two seats are all in for 500 and a third has matched them, the third gets no turn. If it
  // has put in just 300, it must still call or fold.
  const bool alone = able <= 1 && std::ranges::none_of(_seats, [this](const Seat& seat) {
                       return seat.canAct() && seat.inRound < currentBet();
                     });
  if (!alone &&
      std::ranges::any_of(_seats, [this](const Seat& seat) { return needsToAct(seat); })) {
    _toAct = nextSeat(_toAct.value_or(_dealerSit), &Seat::canAct);
    // Ends because some seat needs to act, as just tested: nextSeat goes round the table and comes
    // to it in time.
    while (!needsToAct(at(*_toAct)))
      _toAct = nextSeat(*_toAct, &Seat::canAct);
    return offerTurn();
  }
  gather();
  // After the river, or with every chip in but one stack's, the showdown deals what is left.
  if (_round == 4 || able <= 1) return settle();
  // Raised before dealStreet, which tells the flop from the single cards by the round.
  ++_round;
  dealStreet();
  // gather has cleared the turn. Set to the dealer, it makes the search begin at the seat after,
  // which speaks first from the flop on.
  _toAct = _dealerSit;
  _next.after(BETWEEN_STREETS, [this] { proceed(); });
}

// Closes a betting round. Only the bets of the round are cleared; inHand keeps each seat's total,
// from which the pots are computed until the hand is settled.
void DezhouDealer::gather() {
  _toAct.reset();
  Json sidePots = Json::array();
  const auto all = pots();
  for (std::size_t i = 1; i < all.size(); ++i)
    sidePots.push(all[i].amount);
  for (Seat& seat : _seats) {
    seat.inRound = 0;
    seat.acted = false;
  }
  _minRaise = _bigBlind;
  _raises = 0;
  _dezhou.push(JACKPOT_CHANGE, Json::object({{"main_pot", all.empty() ? 0 : all[0].amount},
                                             {"side_pots", sidePots},
                                             {"round", _round}}));
}

void DezhouDealer::dealStreet() {
  const std::size_t count = _round == 2 ? 3 : 1;
  Json street = Json::object();
  for (std::size_t i = 0; i < count; ++i) {
    _board.push_back(_deck.back());
    _deck.pop_back();
    // The key follows the size of the board, so the flop fills card1 to card3, and the turn and
    // river card4 and card5.
    street.set(fmt::format("card{}", _board.size()), _board.back());
  }
  const Seat* player = playerSeat();
  street.set("card_type_str", player && player->live() ? handNameOf(*player) : "");
  _dezhou.push(_round == 2 ? ROOM_FLOP : ROOM_ONE_CARD, street);
}

std::string DezhouDealer::handNameOf(const Seat& seat) const {
  std::vector<std::string> cards(_board);
  cards.insert(cards.end(), seat.cards.begin(), seat.cards.end());
  // Before the flop there are just two cards, too few for a hand of five, and the name stays
  // empty.
  return cards.size() >= 5 ? BestHoldemHand(cards).name() : "";
}

// Ends the hand: deals what is missing from the board, compares the hands, pays each pot, reports
// the result and schedules the next hand. The seats' inHand must stay untouched until the pots are
// paid.
void DezhouDealer::settle() {
  // Cleared first, so that a proceed still waiting on the timer would do nothing.
  _running = false;
  _toAct.reset();
  _turnClock.cancel();
  // When a hand ends by folding, the bets of the last round are still out. Coming from the end of
  // a round they are already gathered, and the push is not repeated.
  if (std::ranges::any_of(_seats, [](const Seat& seat) { return seat.inRound > 0; })) gather();
  const bool showdown = std::ranges::count_if(_seats, &Seat::live) > 1;

  Json publicCards = Json::array();
  for (const std::string& card : _board) {
    publicCards.push(Json::object({{"state", false}, {"value", card}}));
  }
  // Only a showdown needs a full board. A state of true marks the cards dealt here, as opposed to
  // those the table already shows.
  while (showdown && _board.size() < 5) {
    _board.push_back(_deck.back());
    _deck.pop_back();
    publicCards.push(Json::object({{"state", true}, {"value", _board.back()}}));
  }
  std::map<int, HoldemHand> hands;
  Json shown = Json::array();
  for (const Seat& seat : _seats) {
    if (!seat.live() || !showdown) continue;
    std::vector<std::string> cards(_board);
    cards.insert(cards.end(), seat.cards.begin(), seat.cards.end());
    const HoldemHand hand = BestHoldemHand(cards);
    hands.emplace(seat.sit, hand);
    shown.push(Json::object({{"sit_id", seat.sit},
                             {"player_id", seat.playerId},
                             {"card1", seat.cards[0]},
                             {"card2", seat.cards[1]},
                             {"card_type", static_cast<int>(hand.type)},
                             {"card_type_str", hand.name()}}));
  }

  // Each pot goes to the best hands among those who may win it; an odd chip to the first of them
  // after the dealer.
  struct Share {
    std::int64_t main = 0;
    std::map<int, std::int64_t> side;
  };
  std::map<int, Share> shares;
  std::vector<int> order;
  const auto all = pots();
  for (std::size_t index = 0; index < all.size(); ++index) {
    const HoldemPot& pot = all[index];
    std::vector<int> best;
    for (const int sit : pot.eligible) {
      // Without a showdown no hands were compared, so whoever is eligible takes the pot unseen.
      if (!showdown) {
        best.push_back(sit);
      } else if (best.empty() || hands.at(sit) > hands.at(best.front())) {
        best = {sit};
      } else if (hands.at(sit) == hands.at(best.front())) {
        best.push_back(sit);
      }
    }
    // Puts the seat after the dealer first, with 0, and the dealer last, with SEATS - 1.
    std::ranges::sort(best, {}, [this](int sit) { return (sit - _dealerSit + SEATS - 1) % SEATS; });
    // A pot of 100 among three gives 33 each with 1 over, paid as 34, 33 and 33.
    const auto each = pot.amount / static_cast<std::int64_t>(best.size());
    auto odd = pot.amount % static_cast<std::int64_t>(best.size());
    for (const int sit : best) {
      const std::int64_t won = each + (odd-- > 0 ? 1 : 0);
      if (index == 0) {
        shares[sit].main += won;
      } else {
        shares[sit].side[static_cast<int>(index)] += won;
      }
      // A seat that wins several pots is listed once, at its first win.
      if (std::ranges::find(order, sit) == order.end()) order.push_back(sit);
      win(at(sit), won);
    }
  }

  Json winners = Json::array();
  // Built after all pots are paid, so that "bet" is the winner's final stack.
  for (const int sit : order) {
    const Share& share = shares[sit];
    Json side = Json::object();
    for (const auto& [index, amount] : share.side)
      side.set(fmt::format("{}", index), amount);
    Json five = Json::array();
    if (showdown) {
      for (const std::string& card : hands.at(sit).five)
        five.push(card);
    }
    const Seat& seat = at(sit);
    winners.push(Json::object({{"sit_id", seat.sit},
                               {"player_id", seat.playerId},
                               {"bet", seat.stack},
                               {"main_pot", share.main},
                               {"side_pot", side},
                               {"biggest_card", five},
                               {"player_name", seat.nickname}}));
  }
  for (Seat& seat : _seats)
    seat.inHand = 0;
  // Seats of players who left during the hand can go now that their chips have been paid out.
  std::erase_if(_seats, [](const Seat& seat) { return seat.sit < 0; });
  _dezhou.push(SETTLEMENT, Json::object({{"public_cards", publicCards},
                                         {"show_cards", shown},
                                         {"winners", winners},
                                         {"losers", Json::array()}}));
  ++_handsFinished;
  // The table shows the board, the hands and each payout before the next hand.
  const auto missing = std::ranges::count_if(publicCards.items(),
                                             [](const Json& card) { return card["state"].flag(); });
  // Two missing cards take 2 + 1.6 = 3.6 seconds. With one winner the next hand then starts after
  // 3.6 + 1.5 + 3 + 3 = 11.1 seconds, and with a complete board after 8.5.
  const Seconds reveal = missing == 0 ? 1 : 2 + 0.8 * static_cast<Seconds>(missing);
  _next.after(reveal + 1.5 + 3 * static_cast<Seconds>(order.size()) + 3, [this] { startHand(); });
}

// Folded seats and those that have left are passed on too, marked as not live, because what they
// put in still belongs to the pots.
std::vector<HoldemPot> DezhouDealer::pots() const {
  std::vector<HoldemStake> stakes;
  for (const Seat& seat : _seats) {
    stakes.push_back(
        {.seat = seat.sit, .put = seat.inHand, .live = seat.live(), .allIn = seat.allIn()});
  }
  return SplitIntoPots(stakes);
}

// Seats and chips

const DezhouDealer::Seat* DezhouDealer::seat(int sit) const {
  const auto found = std::ranges::find(_seats, sit, &Seat::sit);
  return found == _seats.end() ? nullptr : &*found;
}

// Null when the player is not at the table, even while a seat given up during the hand is still
// kept under a negative number.
const DezhouDealer::Seat* DezhouDealer::playerSeat() const {
  const auto found =
      std::ranges::find_if(_seats, [](const Seat& seat) { return seat.isPlayer && seat.sit > 0; });
  return found == _seats.end() ? nullptr : &*found;
}

// For seat numbers that must exist; where a seat may be empty, seat() returns null instead.
DezhouDealer::Seat& DezhouDealer::at(int sit) {
  const auto found = std::ranges::find(_seats, sit, &Seat::sit);
  expect(found != _seats.end(), fmt::format("the Hold'em stand-in has no seat {}", sit));
  return *found;
}

std::optional<int> DezhouDealer::nextSeat(int after, bool (Seat::*wanted)() const) const {
  for (int step = 1; step <= SEATS; ++step) {
    // After seat 3 the search goes to 4, wraps from SEATS to 1 and tries 3 itself last, so a seat
    // can be its own successor when no other fits.
    const int sit = (after - 1 + step + SEATS) % SEATS + 1;
    const Seat* found = seat(sit);
    if (found && (found->*wanted)()) return sit;
  }
  return std::nullopt;
}

// The highest bet of the current round, which the others must match; 0 until someone bets.
std::int64_t DezhouDealer::currentBet() const {
  std::int64_t most = 0;
  for (const Seat& seat : _seats)
    most = std::max(most, seat.inRound);
  return most;
}

// Includes the bets of the current round, as spend adds them to inHand at once.
std::int64_t DezhouDealer::pot() const {
  return std::accumulate(_seats.begin(), _seats.end(), std::int64_t{0},
                         [](std::int64_t sum, const Seat& seat) { return sum + seat.inHand; });
}

// Betting moves chips from a stack to inHand and so leaves this sum unchanged. Buying in, topping
// up, tipping and leaving change it, and each adjusts _chipsBrought by the same amount.
std::int64_t DezhouDealer::chipsOnTheTable() const {
  return std::accumulate(_seats.begin(), _seats.end(), pot(),
                         [](std::int64_t sum, const Seat& seat) { return sum + seat.stack; });
}

bool DezhouDealer::waitsForThePlayer() const {
  const Seat* player = playerSeat();
  return _running && player && _toAct == player->sit && player->canAct();
}

// Callers limit the chips to the stack beforehand. inRound is left to them as well, and must be
// raised by the same amount or currentBet will be wrong.
void DezhouDealer::spend(Seat& seat, std::int64_t chips) {
  seat.stack -= chips;
  seat.inHand += chips;
  if (seat.isPlayer) _dezhou.player().addGold(-chips);
}

void DezhouDealer::win(Seat& seat, std::int64_t chips) {
  // A seat with a negative number is no longer at the table and has no stack to add to.
  if (seat.sit > 0) seat.stack += chips;
  if (seat.isPlayer) _dezhou.player().addGold(chips);
}

// Both timers advance here, once a frame, so the pace of a hand follows the stepped clock and not
// how often the peer is polled.
void DezhouDealer::tick() {
  _turnClock.tick();
  _next.tick();
}

}  // namespace vorla::test
