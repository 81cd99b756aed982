// VORLA_MONKEY_SEED and VORLA_MONKEY_INPUTS choose another or a longer run. Each run ends with a
// count of the screens that it saw and the faults that it tolerated.

#include <cstdio>
#include <cstdlib>
#include <list>
#include <map>

#include <fmt/core.h>

#include "app/lobby/mainmgr/VorlaMainMgr.h"
#include "engine/core/Text.h"
#include "engine/render/Display.h"
#include "engine/scene/Director.h"
#include "journeys/monkey/Mischief.h"
#include "journeys/monkey/Monkey.h"
#include "peers/niuniu/NiuniuPeers.h"
#include "support/engine/ExpectedFault.h"

namespace vorla::test {
namespace {

constexpr std::int64_t DEFAULT_INPUTS = 2000;
constexpr int SHORTEST_MOOD = 50;
constexpr int LONGEST_MOOD = 700;
constexpr int MOODS_PER_SHUTDOWN = 10;
constexpr int INPUTS_PER_DRAWING = 1000;
constexpr Size SMALL_WINDOW{480, 270};
/// A long run says how far it has come.
constexpr std::int64_t INPUTS_PER_PROGRESS_LINE = 10'000;

/// At half a second each, these outlast a game that has to be played to its end.
constexpr int MOST_KEYS_TO_GET_OUT = 1500;

/// How screens refuse what only a hostile server sends. Any other fault fails the run.
constexpr const char* REFUSALS[] = {"contest lacks its",       "contest room lacks",
                                    "reward is malformed",     "fee lacks",
                                    "unknown kind of contest", "no contest to return to"};

std::int64_t fromEnvironment(const char* name, std::int64_t fallback) {
  const char* text = std::getenv(name);
  return text ? parseInteger(text).value() : fallback;
}

bool isInFreeLobby() {
  return Hall::currentModule() == MODULE::LOBBY && Hall::boxCount() == 0 &&
         G_VorlaMainMgr->GetTopNode();
}

struct Outing {
  Servers servers;
  DeviceModel device;
  const char* name;
};

void PrintTo(const Outing& outing, std::ostream* out) {
  *out << outing.name;
}

class MonkeyAbuse : public testing::TestWithParam<Outing>, public Hall {
protected:
  MonkeyAbuse() : Hall(GetParam().device) {
    seed = _seed;
    settings.offline = GetParam().servers == Servers::None;
    if (GetParam().servers != Servers::Hostile) return;
    for (const char* refusal : REFUSALS) {
      _refusals.emplace_back(refusal, ExpectedFault::Need::Tolerated);
    }
  }

  ~MonkeyAbuse() override {
    quit();
    fmt::print("seed {}: {} inputs, {} starts\n", _seed, _inputs, _starts);
    for (const auto& [what, count] : _tally) {
      fmt::print("{:8} {}\n", count, what);
    }
  }

  void launch() {
    _monkey.letGo();
    quit();
    ++_starts;
    ++seed;
    start();
    host().canExit = false;
    G_Director->setWindowSize(SMALL_WINDOW);
  }

  void playOneMood() {
    _monkey.changeMood();
    _mischief.changeMood();
    for (int left = _dice.between(SHORTEST_MOOD, LONGEST_MOOD); left > 0; --left) {
      if (G_Director->hasEnded()) launch();
      if (!settings.offline) _mischief.act();
      _monkey.act();
      ++_inputs;
      ++_tally["inputs on " + screenName()];
      countNiuniuDeals();
      if (_dice.oneIn(INPUTS_PER_DRAWING)) G_Display->draw();
    }
    server.forgetRequests();
    sounds.clear();
  }

  /// Rounds whose cards were dealt while the player was at the Niuniu table.
  void countNiuniuDeals() {
    const auto phase = gamePeers<NiuniuPeers>().table.phase;
    if (phase == NiuniuTable::Phase::Dealing && _niuniuPhase != phase &&
        screenName() == "NiuNiuController") {
      ++_tally["Niuniu rounds dealt at the table"];
    }
    _niuniuPhase = phase;
  }

  /// With sound servers again, whether keys alone lead to the lobby or end the app.
  bool findsWayOut() {
    _mischief.calmDown();
    _monkey.letGo();
    for (int keys = 0; keys < MOST_KEYS_TO_GET_OUT; ++keys) {
      if (G_Director->hasEnded() || isInFreeLobby()) return true;
      _monkey.pressCalmly();
    }
    return false;
  }

  const std::int64_t _seed = fromEnvironment("VORLA_MONKEY_SEED", 1);
  Dice _dice{_seed};
  Monkey _monkey{*this, _dice};
  Mischief _mischief{*this, _dice, GetParam().servers};
  std::int64_t _inputs = 0;
  int _starts = 0;
  std::int64_t _progressLines = 0;
  std::map<std::string, int> _tally;
  std::list<ExpectedFault> _refusals;
  NiuniuTable::Phase _niuniuPhase = NiuniuTable::Phase::Waiting;

  /// The stand-in table's complaint about a client whose news came late.
  ExpectedFault _lateBid{"out of turn", ExpectedFault::Need::Tolerated};
  Subscription _faults = observeFaults([this](std::string_view complaint) {
    ++_tally[fmt::format("faults: {}", firstCharacters(complaint, 100))];
  });
};

TEST_P(MonkeyAbuse, BreaksNothingAndIsNeverStuck) {
  launch();
  while (_inputs < fromEnvironment("VORLA_MONKEY_INPUTS", DEFAULT_INPUTS)) {
    SCOPED_TRACE(fmt::format("seed {}, after {} inputs", _seed, _inputs));
    playOneMood();
    if (_inputs / INPUTS_PER_PROGRESS_LINE > _progressLines) {
      _progressLines = _inputs / INPUTS_PER_PROGRESS_LINE;
      fmt::print("seed {}: {} inputs so far\n", _seed, _inputs);
      std::fflush(stdout);
    }
    if (_dice.oneIn(MOODS_PER_SHUTDOWN)) {
      launch();
    } else if (!findsWayOut()) {
      ADD_FAILURE() << "stuck on " << screenName() << ", which shows:\n" << showingText();
      picture(fmt::format("monkey-stuck-{}-{}", _seed, _inputs));
      launch();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    With, MonkeyAbuse,
    testing::Values(Outing{Servers::None, DeviceModel::Tv, "offline_tv"},
                    Outing{Servers::None, DeviceModel::Mobile, "offline_phone"},
                    Outing{Servers::Shaky, DeviceModel::Tv, "shaky_tv"},
                    Outing{Servers::Shaky, DeviceModel::Mobile, "shaky_phone"},
                    Outing{Servers::Hostile, DeviceModel::Tv, "hostile_tv"},
                    Outing{Servers::Hostile, DeviceModel::Mobile, "hostile_phone"}),
    testing::PrintToStringParamName());

}  // namespace
}  // namespace vorla::test
