#include "peers/minigames/MiniGamesPeers.h"

#include <algorithm>
#include <array>
#include <random>

namespace vorla::test {
namespace {

using enum VorlaCommand;

// Only whole units change hands: 2500 gold buys 2 units and 500 gold stays in the purse.
constexpr std::int64_t GOLD_PER_UNIT = 1000;
constexpr int LAMPS = 24;

/// The area of each lamp, 0 for the two lucky lamps, and what each area pays.
constexpr std::array<int, LAMPS + 1> AREA_OF_LAMP{0, 7, 5, 1, 1, 8, 8, 6, 4, 4, 0, 8, 7,
                                                  7, 5, 2, 2, 8, 6, 6, 3, 3, 0, 8, 5};
// Indexed by area; entry 0 pays nothing, so a lucky lamp earns no win itself.
constexpr std::array<int, 9> ODDS{0, 100, 40, 30, 20, 20, 15, 10, 5};
constexpr std::array<int, 7> SHOWS{1, 2, 3, 4, 5, 7, 11};

}  // namespace

struct MiniGamesPeers::Table {
  explicit Table(HallPeer& hall) : hall(hall), player(hall.player()) {}

  HallPeer& hall;
  /// The purse of every game; the hall hears of each change after the reply, as from a server.
  StandInPlayer& player;
  // The fixed seed makes every run draw the same sequence for the same requests.
  std::mt19937 random{20261229};
  // Units ready to stake; the last spin's win waits in pending until Merge or CashOut adds it
  // here.
  std::int64_t units = 0;
  std::int64_t pending = 0;

  // A net the fixture doesn't list costs 0.
  std::int64_t PriceOf(int net) const {
    for (const Json& entry : hall.fixture(VORLA_FISHERMAN_NETS)["hook_configs"].items()) {
      if (entry["id"].integerOr(0) == net) return entry["gold"].integerOr(0);
    }
    return 0;
  }

  // Both ends can be drawn, and low must not exceed high.
  int Between(int low, int high) { return std::uniform_int_distribution(low, high)(random); }

  Json Exchange(const Json& data) {
    // The client asks to change all it has; no more than the purse holds is changed.
    const std::int64_t asked =
        std::clamp<std::int64_t>(data["gold"].integerOr(0), 0, player.gold());
    units += asked / GOLD_PER_UNIT;
    player.addGold(-(asked / GOLD_PER_UNIT * GOLD_PER_UNIT));
    return Json::object({{"bet", units}});
  }

  Json Start(const Json& data) {
    std::array<std::int64_t, 9> bets{};
    std::int64_t stake = 0;
    for (std::size_t area = 1; area <= 8; ++area) {
      // The client's list starts at 0 while areas start at 1, so area 1 reads entry 0.
      bets[area] = data["bets"].at(area - 1).integerOr(0);
      stake += bets[area];
    }
    units -= stake;
    const int stop = Between(1, LAMPS);
    Json cells = Json::array();
    int animation = 0;
    // Lamps 10 and 22 are the lucky ones: they bring an animation and three more lamps, which may
    // repeat.
    if (AREA_OF_LAMP[stop] == 0) {
      animation = SHOWS[Between(0, SHOWS.size() - 1)];
      for (int cell = 0; cell < 3; ++cell)
        cells.push(Between(1, LAMPS));
    }
    Json wins = Json::object();
    std::int64_t win = 0;
    const auto pay = [&](int lamp) {
      // With 2 units on area 7, a stop at lamp 1 pays 2 * 10 = 20 units.
      const std::int64_t amount = bets[AREA_OF_LAMP[lamp]] * ODDS[AREA_OF_LAMP[lamp]];
      if (amount <= 0) return;
      const std::string key = std::to_string(lamp);
      // A lamp drawn twice adds up under one key, so the entries still sum to the whole win.
      wins.set(key, wins[key].integerOr(0) + amount);
      win += amount;
    };
    pay(stop);
    for (const Json& cell : cells.items())
      pay(cell.smallIntegerOr(1));
    pending = win;
    return Json::object({{"stop_id", stop},
                         {"type", animation > 0 ? Between(1, 12) : 0},
                         {"animation", animation},
                         {"cells", cells},
                         {"wins", wins},
                         {"win", win},
                         {"credit", units}});
  }

  Json Merge() {
    // The exchange empties pending, so a second merge adds nothing.
    units += std::exchange(pending, 0);
    return Json::object({{"credit", units}});
  }

  Json CashOut(const Json& data) {
    // A win not yet merged is cashed too: 20 units and 3 pending give 23000 gold.
    units += std::exchange(pending, 0);
    player.addGold(std::exchange(units, 0) * GOLD_PER_UNIT);
    return Json::object({{"tag", data["tag"].integerOr(0)}});
  }

  Json Cast(const Json& data) {
    const int net = data["hook_id"].smallIntegerOr(1);
    Json caught = Json::array();
    std::int64_t reward = 0;
    const std::array<int, 8> prices{1, 2, 3, 5, 8, 10, 20, 50};
    for (int kind = 0; kind < 8; ++kind) {
      // Dearer kinds have lower limits: net 1 catches up to 2 of kinds 0 to 2, up to 1 of kinds 3
      // to 5 and none of the last two.
      const int count = Between(0, net + 1 - kind / 3);
      caught.push(std::max(count, 0));
      reward += std::max(count, 0) * prices[kind];
    }
    Json configs = Json::array();
    for (const int price : prices)
      configs.push(price);
    player.addGold(-PriceOf(net));
    player.addTickets(reward);
    return Json::object({{"hook_id", net},
                         {"isplay", true},
                         {"limit", 20},
                         {"fish_configs", configs},
                         {"caught", caught},
                         {"reward_ticket", reward}});
  }
};

MiniGamesPeers::MiniGamesPeers(HallPeer& hall, Use use) : _table(std::make_unique<Table>(hall)) {
  if (use != Use::Program) return;
  Table& table = *_table;
  // The handlers refer to the Table on the heap, so this object must exist for as long as the hall
  // may call them.
  hall.answerWith(GOLD_EXCHANGE_GAME_CURRENCY,
                  [&table](const Json& data) { return table.Exchange(data); });
  hall.answerWith(FRUIT_MACHINE_START, [&table](const Json& data) { return table.Start(data); });
  hall.answerWith(MERGE_GAME_CURRENCY, [&table](const Json&) { return table.Merge(); });
  hall.answerWith(GAME_CURRENCY_EXCHANGE_GOLD,
                  [&table](const Json& data) { return table.CashOut(data); });
  hall.answerWith(VORLA_FISHERMAN_HOOK, [&table](const Json& data) { return table.Cast(data); });
}

// Defined here because destroying the unique_ptr needs the complete Table, which the header only
// declares.
MiniGamesPeers::~MiniGamesPeers() = default;

}  // namespace vorla::test
