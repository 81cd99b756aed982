#include "peers/niuniu/NiuniuTable.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include <fmt/format.h>

namespace vorla::test {
namespace {

constexpr VorlaCommand NN_ENTER{110001};
constexpr VorlaCommand NN_EXIT{110002};
constexpr VorlaCommand NN_WAGER{110003};
constexpr VorlaCommand NN_BANKER_APPLY{110004};
constexpr VorlaCommand NN_BANKER_QUIT{110005};
constexpr VorlaCommand NN_CANDIDATE{110006};
constexpr VorlaCommand NN_HISTORY{110007};
constexpr VorlaCommand NN_CANDIDATE_QUIT{110008};
constexpr VorlaCommand NN_RECONNECT{110010};
constexpr VorlaCommand NN_SITDOWN{110011};
constexpr VorlaCommand NN_PUSH_CARDS{110101};
constexpr VorlaCommand NN_ACCOUNT{110104};
constexpr VorlaCommand NN_BET_CHANGED{110105};
constexpr VorlaCommand NN_UNBANKER{110106};
constexpr VorlaCommand NN_NEW_GAME{110108};
constexpr VorlaCommand NN_UPDATE_SEAT{110110};
constexpr int GAME_TYPE = 4;
// The position gives the rank, from 1 for the ace to 13 for d.
constexpr std::string_view RANKS = "123456789abcd";

// A card is its suit followed by its rank, and ranks above ten count as ten: "1d" is 13 and gives
// 10, "21" gives 1.
int ValueOf(const std::string& code) {
  const auto rank = static_cast<int>(RANKS.find(code[1])) + 1;
  return std::min(rank, 10);
}

/// The hand's type: the two cards beside three that make a multiple of ten, 10 for both.
int TypeOf(const std::array<std::string, 5>& hand) {
  std::array<int, 5> values{};
  std::ranges::transform(hand, values.begin(), ValueOf);
  const int total = std::accumulate(values.begin(), values.end(), 0);
  for (int a = 0; a < 5; ++a) {
    for (int b = a + 1; b < 5; ++b) {
      for (int c = b + 1; c < 5; ++c) {
        if ((values[a] + values[b] + values[c]) % 10 != 0) continue;
        // The first matching three will do, since taking away a multiple of ten leaves the same
        // last digit whichever three match. Values 10, 4, 6, 3 and 5 have 10 + 4 + 6 = 20, and the
        // other two make type 8.
        const int rest = (total - values[a] - values[b] - values[c]) % 10;
        return rest == 0 ? 10 : rest;
      }
    }
  }
  // No three cards make a multiple of ten, so this is the lowest type.
  return 0;
}

// Queue entries and histories travel as strings that hold JSON, not as nested objects.
std::string Text(const Json& json) {
  return json.dump();
}

}  // namespace

NiuniuTable::NiuniuTable(HallPeer& hall, bool paced)
    : player(hall.player()), _hall(hall), _paced(paced) {
  _hall.answerWhen(VorlaCommand::ENTER_GAME, Json::object({{"gtype", GAME_TYPE}}),
                   Json::object({{"gtype", GAME_TYPE}}));
  answerRequests();
  // Gives the table valid hands before its first round; newGame deals again.
  deal();
  histories = {R"({"1":true,"2":false,"3":"true","4":false})",
               R"({"1":false,"2":true,"3":false,"4":true})"};
  if (_paced) schedule(Phase::Betting, 3);
}

// The exchange returns the former setting, so a second call starts no second chain of rounds. In a
// round already under way nothing is scheduled here; the next step called by hand schedules the
// one after it.
void NiuniuTable::pace() {
  if (std::exchange(_paced, true)) return;
  if (phase == Phase::Waiting) schedule(Phase::Betting, 3);
}

void NiuniuTable::tick() {
  ++_ticksIntoRound;
  // The round's step goes before the crowd's, so a deal due on the same tick cancels the crowd's
  // bet first.
  _next.tick();
  _crowd.tick();
}

// The phase named is the one to enter when the time is up, through the step that sets it; Waiting
// has no step.
void NiuniuTable::schedule(Phase next, Seconds after) {
  _next.after(after, [this, next] {
    switch (next) {
      case Phase::Betting: newGame(); break;
      case Phase::Dealing: pushCards(); break;
      case Phase::Settling: account(); break;
      case Phase::Waiting: break;
    }
  });
}

Json NiuniuTable::configs() const {
  const auto gear = [](std::int64_t least, std::int64_t most, std::vector<std::int64_t> amounts) {
    std::vector<Json> values(amounts.begin(), amounts.end());
    return Json::object({{"limit", Json::array({least, most})}, {"amount", Json::array(values)}});
  };
  // Without gears the reply also leaves out the least gold for sitting down.
  if (!wagerGears) {
    return Json::object({{"count_card_cd", timing.count_card_cd},
                         {"send_card_cd", timing.send_card_cd},
                         {"start_new", timing.start_new},
                         {"kict_limit", kictLimit}});
  }
  return Json::object(
      {{"count_card_cd", timing.count_card_cd},
       {"send_card_cd", timing.send_card_cd},
       {"start_new", timing.start_new},
       {"kict_limit", kictLimit},
       {"config_sitdown_min_limit", 200'000},
       {"wager_gear", Json::array({gear(0, 999'999, {100, 500, 1000, 2000, 5000}),
                                   gear(1'000'000, -1, {1000, 5000, 10000, 50000, 100000})})}});
}

Json NiuniuTable::banker() const {
  if (playerIsBanker) {
    return Json::object({{"id", PLAYER_ID},
                         {"bet", bankerGold},
                         {"name", "小明"},
                         {"picture", "1"},
                         {"round", bankerRound}});
  }
  return Json::object({{"id", 20002},
                       {"bet", bankerGold},
                       {"name", "庄家老王"},
                       {"name2", "神秘庄家"},
                       {"picture", "5"},
                       {"picture2", "5"},
                       {"masking", false},
                       {"round", bankerRound},
                       {"is_robot", false}});
}

// Keys count areas from 1: amounts of 0, 500, 0 and 0 become "1": 0, "2": 500, "3": 0 and "4": 0.
Json NiuniuTable::positions(const std::array<std::int64_t, 4>& amounts) const {
  Json map = Json::object();
  for (int area = 1; area <= 4; ++area) {
    map.set(fmt::format("{}", area), amounts[static_cast<std::size_t>(area - 1)]);
  }
  return map;
}

Json NiuniuTable::hands() const {
  std::vector<Json> hands;
  for (std::size_t k = 0; k < 5; ++k) {
    std::vector<Json> cards(_cards[k].begin(), _cards[k].end());
    // Hand 0 is the banker's, against which the other four are measured, so it is not marked as a
    // win.
    hands.push_back(Json::object(
        {{"cards", Json::array(cards)}, {"type", _types[k]}, {"win", k > 0 && _wins[k]}}));
  }
  return Json::array(hands);
}

Json NiuniuTable::seats() const {
  Json map = Json::object();
  for (std::size_t seat = 0; seat < seated.size(); ++seat) {
    // Empty seats are left out of the map. A number other than 0 makes up a guest: 3 becomes id
    // 30003 with picture 13 and 900,000 gold.
    if (!seated[seat]) continue;
    const bool me = *seated[seat] == 0;
    map.set(fmt::format("{}", seat + 1),
            Json::object({{"player_id", me ? Json(PLAYER_ID) : Json(30000 + *seated[seat])},
                          {"nickname", me ? "小明" : fmt::format("玩家{}", *seated[seat])},
                          {"player_picture", fmt::format("{}", me ? 1 : 10 + *seated[seat])},
                          {"gold", me ? gold() : 300'000 * *seated[seat]}}));
  }
  return map;
}

int NiuniuTable::SecondsIntoRound() const {
  // A paced table derives the time from its ticks; otherwise the caller sets it in
  // secondsIntoRound.
  return _paced ? static_cast<int>(_ticksIntoRound / framesIn(1)) : secondsIntoRound;
}

Json NiuniuTable::enterInfo() const {
  Json info = Json::object({{"bet", gold()},
                            {"nickname", "小明"},
                            {"player_num", 128},
                            {"player_id", PLAYER_ID},
                            {"picture", "1"},
                            {"picture2", "2"},
                            {"limit_gold", limitGold},
                            {"configs", configs()},
                            {"banker", banker()},
                            {"bankerIsMe", playerIsBanker},
                            {"is_in_candidates", inQueue},
                            {"positions", positions(desk)},
                            {"investments", positions(mine)},
                            {"seat_info", seats()}});
  if (phase == Phase::Betting) {
    // The betting time left, not the time passed: 5 seconds into a round of 19 gives 14, and a
    // late entry gives 0.
    info.set("wager_cd", std::max(timing.send_card_cd - SecondsIntoRound(), 0));
  } else if (phase != Phase::Waiting) {
    info.set("handful_cards", hands());
    // Still counted from the start of betting, because only newGame resets the ticks: 3 seconds
    // after a deal at 19 this says 22.
    info.set("yet_start_time", SecondsIntoRound());
  }
  return info;
}

Json NiuniuTable::candidates() const {
  std::vector<Json> queue{
      Text(Json::object({{"num", 5'000'000}, {"name", "阿强"}, {"id", 30001}}))};
  if (inQueue) {
    queue.push_back(Text(Json::object({{"num", 20'000'000}, {"name", "小明"}, {"id", PLAYER_ID}})));
  }
  return Json::array(queue);
}

void NiuniuTable::answerRequests() {
  _hall.answerWith(NN_ENTER, [this](const Json&) { return enterInfo(); });
  _hall.answerWith(NN_RECONNECT, [this](const Json&) {
    Json info = enterInfo();
    // Both times are sent as null here, whatever the phase put into the entry reply.
    info.set("wager_cd", Json());
    info.set("yet_start_time", Json());
    return info;
  });
  _hall.answerWith(NN_EXIT, [](const Json&) { return Json::object(); });
  _hall.answerWith(NN_WAGER, [this](const Json& data) { return wager(data); });
  _hall.answerWith(NN_CANDIDATE, [this](const Json&) {
    return Json::object({{"candidates", candidates()}});
  });
  _hall.answerWith(NN_BANKER_APPLY, [this](const Json& data) {
    // The sum is only checked against the purse; applying takes no gold.
    if (data["num"].integerOr(0) > gold()) return Json::object({{"error", "金币不足"}});
    inQueue = true;
    return Json::object({{"bet", gold()}, {"beTheCandidate", true}, {"candidates", candidates()}});
  });
  _hall.answerWith(NN_CANDIDATE_QUIT, [this](const Json&) {
    inQueue = false;
    return Json::object({{"bet", gold()}, {"candidates", candidates()}});
  });
  _hall.answerWith(NN_BANKER_QUIT, [this](const Json&) {
    playerIsBanker = false;
    return Json::object({{"bet", gold()}, {"force", true}});
  });
  _hall.answerWith(NN_HISTORY, [this](const Json&) {
    std::vector<Json> list(histories.begin(), histories.end());
    return Json::object({{"histories", Json::array(list)}});
  });
  _hall.answerWith(NN_SITDOWN, [this](const Json& data) {
    const int seat = data["position"].smallIntegerOr(0);
    // Seats count from 1 to 8. A taken seat or one out of range changes nothing and still gets the
    // empty reply, so only the push tells of success.
    if (seat >= 1 && seat <= 8 && !seated[static_cast<std::size_t>(seat - 1)]) {
      seated[static_cast<std::size_t>(seat - 1)] = 0;
      _hall.push(NN_UPDATE_SEAT, Json::object({{"seat_info", seats()}}));
    }
    return Json::object();
  });
}

Json NiuniuTable::wager(const Json& data) {
  const int area = data["position"].smallIntegerOr(0);
  const std::int64_t num = data["num"].integerOr(0);
  if (phase != Phase::Betting) return Json::object({{"error", "当前不能下注"}});
  if (area < 1 || area > 4 || num <= 0 || num > gold())
    return Json::object({{"error", "下注失败"}});
  const auto index = static_cast<std::size_t>(area - 1);
  // The stake leaves the purse at once, which is why account pays back twice the bet on a won
  // area.
  player.addGold(-num);
  // The desk holds everyone's bets including the player's, so mine is a part of it.
  desk[index] += num;
  mine[index] += num;
  return Json::object(
      {{"bet", gold()}, {"num", num}, {"position", area}, {"investment", mine[index]}});
}

void NiuniuTable::deal() {
  std::vector<std::string> deck;
  for (const char suit : std::string_view("1234")) {
    for (const char rank : RANKS)
      deck.push_back({suit, rank});
  }
  // A Fisher-Yates shuffle on a linear congruential generator. The seed carries on from deal to
  // deal, so rounds differ while each new table repeats the same series.
  for (std::size_t i = deck.size() - 1; i > 0; --i) {
    _seed = _seed * 6364136223846793005ULL + 1442695040888963407ULL;
    // The high bits choose the card, as the low bits of such a generator repeat after short
    // periods.
    std::swap(deck[i], deck[(_seed >> 33) % (i + 1)]);
  }
  for (std::size_t k = 0; k < 5; ++k) {
    for (std::size_t c = 0; c < 5; ++c)
      _cards[k][c] = deck[k * 5 + c];
    _types[k] = TypeOf(_cards[k]);
  }
  for (std::size_t k = 1; k < 5; ++k)
    _wins[k] = _types[k] > _types[0];
}

void NiuniuTable::newGame() {
  phase = Phase::Betting;
  _ticksIntoRound = 0;
  desk = {};
  mine = {};
  // The cards are settled before any bet of the round; the hands go out with pushCards.
  deal();
  _hall.push(NN_NEW_GAME,
             Json::object(
                 {{"banker_bet", bankerGold}, {"my_bet", gold()}, {"banker_round", bankerRound}}));
  if (!_paced) return;
  schedule(Phase::Dealing, timing.send_card_cd);
  // The crowd starts after 4 seconds and CrowdBets then repeats every 3.
  _crowd.after(4, [this] { CrowdBets(); });
}

void NiuniuTable::CrowdBets() {
  // Ends the chain of bets once the round has moved on.
  if (phase != Phase::Betting) return;
  othersBet(1'000);
  _crowd.after(3, [this] { CrowdBets(); });
}

void NiuniuTable::othersBet(std::int64_t perArea) {
  for (std::size_t area = 0; area < 4; ++area) {
    // The amount grows with the area: 1000 adds 1000, 2000, 3000 and 4000.
    desk[area] += perArea * static_cast<std::int64_t>(area + 1);
  }
  _hall.push(NN_BET_CHANGED, Json::object({{"maxbet", 20}, {"deposits", positions(desk)}}));
}

void NiuniuTable::pushCards() {
  phase = Phase::Dealing;
  // No bets may reach the desk once the cards are shown.
  _crowd.cancel();
  _hall.push(NN_PUSH_CARDS, Json::object({{"handful_cards", hands()}}));
  if (_paced) schedule(Phase::Settling, timing.count_card_cd);
}

// Settles the round against the desk. Bets of 100 on a won area and 50 on a lost one give a payout
// of 200 and a profit of 50; the purse already lost the 150 when the bets were placed.
void NiuniuTable::account() {
  phase = Phase::Settling;
  std::int64_t payout = 0;
  std::int64_t profit = 0;
  std::int64_t bankerProfit = 0;
  Json subtotal = Json::object();
  for (std::size_t area = 0; area < 4; ++area) {
    const bool won = _wins[area + 1];
    if (won) {
      payout += 2 * mine[area];
      profit += mine[area];
      // The banker plays against the whole desk: losing an area with 1000 and winning one with
      // 2000 brings 1000.
      bankerProfit -= desk[area];
      subtotal.set(fmt::format("{}", area + 1), desk[area]);
    } else {
      profit -= mine[area];
      bankerProfit += desk[area];
    }
  }
  bankerGold += bankerProfit;
  ++bankerRound;
  const std::int64_t myBets = mine[0] + mine[1] + mine[2] + mine[3];
  const std::int64_t allBets = desk[0] + desk[1] + desk[2] + desk[3];
  Json history = Json::object();
  for (std::size_t area = 0; area < 4; ++area)
    history.set(fmt::format("{}", area + 1), _wins[area + 1]);
  histories.push_back(Text(history));
  // The payout is not in the purse yet, so the gold reported here adds it.
  _hall.push(
      NN_ACCOUNT,
      Json::object(
          {{"bet", gold() + payout},
           {"subtotal", subtotal},
           {"banker_bet", bankerGold},
           {"profit", profit},
           {"banker_round", bankerRound},
           {"is_in_candidates", inQueue},
           {"my_all_bet", myBets},
           {"all_bet", allBets},
           {"banker_profit", bankerProfit},
           {"rank_info",
            Json::array(
                {Json::object({{"nickname", "阿强"}, {"id", 30001}, {"win_num", 20'000}}),
                 Json::object({{"nickname", "小明"}, {"id", PLAYER_ID}, {"win_num", profit}})})}}));
  // The hall tells of the winnings after the board, which shows them first.
  player.addGold(payout);
  // With the default timing a full round takes 19 + 12 + 9 = 40 seconds.
  if (_paced) schedule(Phase::Betting, timing.start_new);
}

// The table itself ends the player's turn as banker and says so with a push, while a request to
// quit gets only a reply.
void NiuniuTable::endBanking() {
  playerIsBanker = false;
  _hall.push(NN_UNBANKER, Json::object({{"bet", gold()}}));
}

}  // namespace vorla::test
