#include "Tables.h"

#include <algorithm>
#include <ranges>

#include <fmt/format.h>

#include "Player.h"
#include "app/lobby/common/view/VorlaMyListView.h"
#include "app/lobby/mainmgr/VorlaMainMgr.h"
#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/lobby/mainmgr/module/VorlaModuleMgr.h"
#include "app/niuniu/controllers/table/NiuNiuController.h"
#include "peers/Fixtures.h"
#include "peers/dezhou/DezhouPeers.h"
#include "peers/niuniu/NiuniuPeers.h"
#include "support/SceneQuery.h"

namespace vorla::bench {
namespace {

using test::NiuniuTable;

constexpr Seconds MOMENT = 0.5;
constexpr Seconds LOOK = 1.5;

/// The places of the games in the lobby's list.
constexpr int HOLDEM_CELL = 1;
constexpr int NIUNIU_CELL = 3;

// Hold'em's pushes and requests
constexpr int HAND_STARTS = 410002;
constexpr int TURN = 410001;
constexpr int ACTION = 410011;
constexpr int SHOWDOWN = 410009;
constexpr VorlaCommand USER_BET{400009};
constexpr int PLAYER = 10001;
constexpr Seconds BETWEEN_PUSHES = 1;
constexpr Seconds SHOWDOWN_TIME = 6;

/// The stand-in's hand leaves two seats empty; these take them, and call when the seat before
/// them has acted.
struct Newcomer {
  int seat;
  int after;
  const char* nickname;
  const char* picture;
};
constexpr Newcomer NEWCOMERS[] = {{3, 2, "小红", "6"}, {5, 4, "老李", "7"}};

constexpr std::size_t DESK_CHIPS = 1000;
/// What the crowd adds to each area at once; the table shows at most 20 chips for it.
constexpr std::int64_t CROWD_STAKE = 1000;
constexpr int PLAYER_BETS = 3;
constexpr VorlaCommand WAGER{110003};

/// Moves the focus along the lobby's game list and enters the game.
void enterGame(Stage& stage, int cell) {
  const auto games = test::showing("List_games").as<VorlaMyListView>();
  expect(static_cast<bool>(games), "the lobby shows no game list");
  // The limit keeps a list that does not move from holding the replay for good: cell 3 gets at
  // most 6 presses. The focus moves only to the right, so a list already past the cell is not
  // moved back.
  for (int presses = 0; games->GetCurSelectedCellIndex() < cell && presses < cell * 2; ++presses) {
    stage.press(KeyCode::Right);
    stage.advance(MOMENT);
  }
  stage.press(KeyCode::Enter);
}

int seatOf(const Json& push) {
  return push["result"]["sit_id"].smallIntegerOr(0);
}

Json withResult(const Json& push, const Json& result) {
  Json changed = push;
  changed.set("result", result);
  return changed;
}

/// The hand's first push, with the newcomers seated as the second seat is.
Json seatNewcomers(const Json& start) {
  std::vector<Json> seats = start["result"]["sits"].items();
  const auto second = std::ranges::find_if(
      seats, [](const Json& seat) { return seat["sit_id"].smallIntegerOr(0) == 2; });
  // The second seat is the pattern for the newcomers, who keep all its fields but the four set
  // below.
  expect(second != seats.end(), "the stand-in's hand has no second seat");
  std::vector<Json> newcomers;
  for (const Newcomer& newcomer : NEWCOMERS) {
    Json seat = *second;
    seat.set("sit_id", newcomer.seat);
    // Seat 3 becomes player 20003 and seat 5 player 20005. The turns and calls added to the hand
    // work out the same numbers, so the two places must change together.
    seat.set("player_id", 20000 + newcomer.seat);
    seat.set("nickname", newcomer.nickname);
    seat.set("picture", newcomer.picture);
    newcomers.push_back(seat);
  }
  seats.insert(seats.end(), newcomers.begin(), newcomers.end());
  // The newcomers were added at the end; sorting puts seat 3 back between 2 and 4.
  std::ranges::sort(seats, {}, [](const Json& seat) { return seat["sit_id"].smallIntegerOr(0); });
  Json result = start["result"];
  result.set("sits", Json::array(seats));
  return withResult(start, result);
}

/// The stand-in's hand, at five seats.
std::vector<Json> handAtFiveSeats() {
  std::vector<Json> pushes;
  for (const auto& [name, fixture] : test::loadFixtures("dezhou")) {
    if (name == "script: a hand") pushes = fixture["script"].items();
  }
  expect(!pushes.empty(), "the Hold'em stand-in has no hand");
  std::vector<Json> hand;
  for (const Json& push : pushes) {
    const int code = push["code"].smallIntegerOr(0);
    // The push that starts the hand is swapped for one with the newcomers in it; the others go in
    // as they are, in their order.
    hand.push_back(code == HAND_STARTS ? seatNewcomers(push) : push);
    if (code != ACTION) continue;
    for (const Newcomer& newcomer : NEWCOMERS) {
      if (seatOf(push) != newcomer.after) continue;
      const int player = 20000 + newcomer.seat;
      // The call starts from the result of the action before it, so whatever is not set here, such
      // as an amount, is that of the seat it follows.
      Json call = push["result"];
      call.set("sit_id", newcomer.seat);
      call.set("player_id", player);
      call.set("type", "call");
      // A newcomer's turn is announced before the action. After seat 2 acts, the hand gains a turn
      // for seat 3 and then its call, ahead of the script's next push.
      hand.push_back(Json::object({{"code", TURN},
                                   {"result", Json::object({{"sit_id", newcomer.seat},
                                                            {"player_id", player},
                                                            {"bet", 0},
                                                            {"player_name", ""}})}}));
      hand.push_back(withResult(push, call));
    }
  }
  return hand;
}

bool isPlayersTurn(const Json& push) {
  return push["code"].smallIntegerOr(0) == TURN &&
         push["result"]["player_id"].integerOr(0) == PLAYER;
}

// What the replay asks the stand-ins, in their process

std::size_t countOf(const std::string& answer) {
  return std::stoul(answer);
}

void pushHoldem(Stage& stage, const Json& push) {
  stage.standIns().ask(
      [](Servers& servers, const std::string& text) {
        const Json sent = Json::parse(text).value_or(Json());
        servers.game<test::DezhouPeers>().dezhou.push(
            static_cast<VorlaCommand>(sent["code"].integerOr(0)), sent["result"]);
        return std::string();
      },
      push.dump());
}

std::size_t holdemBets(Stage& stage) {
  return countOf(stage.standIns().ask([](Servers& servers, const std::string&) {
    return std::to_string(servers.game<test::DezhouPeers>().dezhou.received(USER_BET).size());
  }));
}

std::size_t wagers(Stage& stage) {
  return countOf(stage.standIns().ask([](Servers& servers, const std::string&) {
    return std::to_string(servers.hall.received(WAGER).size());
  }));
}

NiuniuTable::Phase niuniuPhase(Stage& stage) {
  return static_cast<NiuniuTable::Phase>(
      countOf(stage.standIns().ask([](Servers& servers, const std::string&) {
        return std::to_string(static_cast<int>(servers.game<test::NiuniuPeers>().table.phase));
      })));
}

void crowdBets(Stage& stage) {
  stage.standIns().ask([](Servers& servers, const std::string&) {
    servers.game<test::NiuniuPeers>().table.othersBet(CROWD_STAKE);
    // There is nothing to tell, but an answer is still due: the asking side waits for one, and has
    // it only after the bets are made.
    return std::string();
  });
}

Handle<nn::NiuNiuController> niuniuTable() {
  const auto manager = G_VorlaMainMgr ? G_VorlaMainMgr->GetCurrentModuleMgr() : nullptr;
  return manager ? manager->GetModuleLayer().as<nn::NiuNiuController>() : nullptr;
}

}  // namespace

void sitAtHoldem(Stage& stage) {
  enterGame(stage, HOLDEM_CELL);
  stage.advanceUntil([] { return static_cast<bool>(test::showing("Button_quick_start")); });
  stage.advance(LOOK);
  // The first visit offers the tutorial.
  while (MsgBoxMgr().GetTopShowingBox()) {
    stage.press(KeyCode::Back);
    stage.advance(MOMENT);
  }
  stage.tap(test::showing("Button_quick_start")->worldBox().center());
  stage.advanceUntil([] { return static_cast<bool>(test::showing("Button_menu")); });
  stage.advance(LOOK);
}

void playHoldemHand(Stage& stage) {
  for (const Json& push : handAtFiveSeats()) {
    pushHoldem(stage, push);
    if (!isPlayersTurn(push)) {
      stage.advance(push["code"].smallIntegerOr(0) == SHOWDOWN ? SHOWDOWN_TIME : BETWEEN_PUSHES);
      continue;
    }
    stage.advance(BETWEEN_PUSHES);
    const std::size_t actions = holdemBets(stage);
    stage.press(KeyCode::Enter);
    stage.advanceUntil([&] { return holdemBets(stage) > actions; });
    stage.advance(MOMENT);
  }
}

void sitAtNiuniu(Stage& stage) {
  enterGame(stage, NIUNIU_CELL);
  stage.advanceUntil([] { return static_cast<bool>(niuniuTable()); });
  stage.advance(LOOK);
  // Arriving in the middle of the betting would give a shortened round, so this lets that phase
  // pass and stops as the next one opens.
  stage.advanceUntil([&] { return niuniuPhase(stage) != NiuniuTable::Phase::Betting; });
  stage.advanceUntil([&] { return niuniuPhase(stage) == NiuniuTable::Phase::Betting; });
}

std::size_t playNiuniuRound(Stage& stage) {
  std::size_t most = 0;
  // Keeps the highest count seen and returns false, so that a wait can look at the chips each time
  // it checks its condition without being ended by it.
  const auto watch = [&] {
    most = std::max(most, niuniuTable()->ChipCount());
    return false;
  };
  // The keys choose an area once the table takes bets.
  stage.advanceUntil([] { return niuniuTable()->GetBetPosition() > 0; });
  const std::size_t wagered = wagers(stage);
  // Ends when the betting closes or 1000 chips have shown. The crowd bets on each pass, the player
  // on the first three.
  for (int bets = 0; niuniuPhase(stage) == NiuniuTable::Phase::Betting && most < DESK_CHIPS;
       ++bets) {
    crowdBets(stage);
    if (bets < PLAYER_BETS) {
      stage.press(KeyCode::Right);
      stage.press(KeyCode::Enter);
    }
    stage.advance(MOMENT);
    stage.looks(watch);
  }
  expect(wagers(stage) > wagered && !MsgBoxMgr().GetTopShowingBox(),
         "the player's bets did not reach the desk");
  // The loop may stop on a full desk with the betting still open. Waiting for the betting phase
  // alone would then end at once, so the settling has to be seen first.
  stage.advanceUntil([&] { return watch() || niuniuPhase(stage) == NiuniuTable::Phase::Settling; });
  stage.advanceUntil([&] { return watch() || niuniuPhase(stage) == NiuniuTable::Phase::Betting; });
  return most;
}

}  // namespace vorla::bench
