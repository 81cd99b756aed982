// The light shows of a bonus, played between the stop and the result.

#include <array>
#include <string>

#include "app/minigames/fruit/FruitBoard.h"
#include "app/minigames/fruit/FruitLight.h"
#include "engine/core/Random.h"

namespace vorla {
namespace {

constexpr Seconds SHOW_FLASHES_AT = 0.831;
constexpr Seconds FLASH_GAP = 0.165;
constexpr int FLASHES = 6;
constexpr Seconds ARRIVAL_PAUSE = 0.4;
constexpr Seconds NEXT_RUN_PAUSE = 0.1;
// RunTo sounds on every second step, so its sounds come 0.109 seconds apart.
constexpr Seconds RUN_STEP = 0.109 / 2;
constexpr Seconds RING_GAP = 0.3;
constexpr Seconds LAMP_BY_LAMP_GAP = 0.727;
constexpr Seconds BEFORE_LAMP_BY_LAMP = 0.5;
constexpr Seconds TRAIN_TIME = 3.16;
constexpr int TRAIN_TURNS = 2;
constexpr int TRAIN_LENGTH = 6;
constexpr Seconds JP_PULSE = 0.05;

constexpr std::array OPENINGS{"fruitMachine/music/d001_1.mp3", "fruitMachine/music/d001_2.mp3"};
constexpr std::array RUN_SOUNDS{"fruitMachine/music/d003_1.mp3", "fruitMachine/music/d003_2.mp3",
                                "fruitMachine/music/d003_3.mp3"};

}  // namespace

// The shows with extra lamps read the first cell unchecked, so an empty list has to be refused
// here; show 7 uses no cells. StartShow does not ask again, so this must be asked before it.
bool FruitLight::CanShow() const {
  switch (_animation) {
    case 7: return true;
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 11: return !_cells.empty();
    default: return false;
  }
}

void FruitLight::StartShow() {
  switch (_animation) {
    case 1: return lightAnimation1();
    case 2: return lightAnimation2();
    case 3: return lightAnimation3();
    case 4: return lightAnimation4();
    case 5: return lightAnimation5();
    case 7: return lightAnimation7();
    case 11: return lightAnimation1_1();
    default: return Result();
  }
}

void FruitLight::OpeningSound() {
  _output.PlaySound(G_Random->pick(OPENINGS));
}

/// Each series of flashes takes one of five ways of sounding.
std::function<void(int)> FruitLight::FlashSounds() const {
  // Drawn once per series, so all its flashes keep one style: 3 sounds on the first flash only, 4
  // on the first and third, the others on each.
  const int style = G_Random->between(1, 5);
  static constexpr std::string_view STYLES[] = {
      "fruitMachine/music/d002_1.mp3", "fruitMachine/music/d002_2.mp3",
      "fruitMachine/music/d002_3.mp3", "fruitMachine/music/d002_4.mp3",
      "fruitMachine/music/d002_5.mp3"};
  const std::string sound{STYLES[style - 1]};
  return [this, style, sound](int flash) {
    const bool sounds = style == 3 ? flash == 0 : style == 4 ? flash == 0 || flash == 2 : true;
    if (sounds) _output.PlaySound(sound);
  };
}

// Schedules all six flashes at once, and the last one runs `then` in its own callback. With a
// delay of 0.831 that is at 0.831 + 5 * 0.165 = 1.656 seconds.
void FruitLight::Flashes(int lamp, Seconds delay, const std::function<void(int)>& sound,
                         const std::function<void()>& then) {
  for (int flash = 0; flash < FLASHES; ++flash) {
    After(delay + flash * FLASH_GAP, [this, lamp, flash, sound, then] {
      _output.FlashLamp(lamp);
      _output.PulseJp(JP_PULSE);
      sound(flash);
      if (flash == FLASHES - 1) then();
    });
  }
}

// The first flash has no delay, so nine flashes end at 8 * 0.3 = 2.4 seconds, where `then` runs.
// The count must be above 0, or `then` would never run and the show would stop.
void FruitLight::RingFlashes(int count, bool withJp, const std::function<void()>& then) {
  for (int flash = 0; flash < count; ++flash) {
    After(flash * RING_GAP, [this, flash, count, withJp, then] {
      _output.PlaySound("fruitMachine/music/d003_2.mp3");
      _output.FlashRing();
      if (withJp) _output.PulseJp(JP_PULSE);
      if (flash == count - 1) then();
    });
  }
}

std::vector<FruitLightOutput::LitLamp> FruitLight::StopAndReached(std::size_t count) const {
  std::vector<FruitLightOutput::LitLamp> lamps{{_stopIndex}};
  for (std::size_t index = 0; index < count && index < _cells.size(); ++index) {
    lamps.push_back({_cells[index]});
  }
  return lamps;
}

// Moves one light to the cell at `index`, in a direction drawn anew for each run. After a stop at
// 2 with cells 5 and 9, the runs go 2 to 5 and then 2 to 9 with `fromStop`, or 5 to 9 without it.
void FruitLight::RunTo(std::size_t index, bool fromStop) {
  const bool last = index + 1 == _cells.size();
  const int target = _cells[index];
  const int origin = fromStop || index == 0 ? _stopIndex : _cells[index - 1];
  const bool forward = G_Random->between(0, 1) == 1;
  const int distance = LampDistance(origin, target, forward);
  const std::string sound = G_Random->pick(RUN_SOUNDS);
  // With no step to take, the loop below would schedule nothing, so the chain has to be carried on
  // from here.
  if (distance == 0) {
    if (last) return Result();
    return RunTo(index + 1, fromStop);
  }
  for (int step = 1; step <= distance; ++step) {
    After((step - 1) * RUN_STEP, [=, this] {
      if (step % 2 == 1) _output.PlaySound(sound);
      // Holds only the cells before this one; the target lights when the moving lamp reaches it.
      auto lamps = StopAndReached(index);
      lamps.push_back({WrapLamp(forward ? origin + step : origin - step)});
      _output.ShowLamps(lamps);
      if (step < distance) return;
      _output.AddWinCredit(target);
      if (last) {
        Result();
      } else {
        Arrived(index, fromStop);
      }
    });
  }
}

// Called only when another cell follows, so `index + 1` is in range. The lamp that flashes is the
// one the next run sets out from.
void FruitLight::Arrived(std::size_t index, bool fromStop) {
  const int lamp = fromStop ? _stopIndex : _cells[index];
  Flashes(lamp, ARRIVAL_PAUSE, FlashSounds(), [this, index, fromStop] {
    After(NEXT_RUN_PAUSE, [this, index, fromStop] { RunTo(index + 1, fromStop); });
  });
}

// Each call lights one more cell and schedules the next, so the third cell lights 2 * 0.727 =
// 1.454 seconds after the first.
void FruitLight::LampByLamp(std::size_t index) {
  _output.PlaySound("fruitMachine/music/d004_2.mp3");
  _output.ShowLamps(StopAndReached(index + 1));
  _output.AddWinCredit(_cells[index]);
  _output.PulseJp(JP_PULSE);
  if (index + 1 == _cells.size()) return Result();
  After(LAMP_BY_LAMP_GAP, [this, index] { LampByLamp(index + 1); });
}

void FruitLight::Train() {
  _output.PlaySound("fruitMachine/music/kaihuoche_1.mp3");
  // Two turns of 24 plus the way to the first cell: a distance of 5 gives 53 steps, 3.16 / 53 or
  // about 0.06 seconds apart. The gap shrinks as the way grows, so the ride lasts about the same.
  const int length = TRAIN_TURNS * LAMP_COUNT + LampDistance(_stopIndex, _cells.front(), true);
  const Seconds gap = TRAIN_TIME / length;
  for (int step = 1; step <= length; ++step) {
    After((step - 1) * gap, [this, step, length] {
      _output.PulseJp(JP_PULSE);
      if (step < length) {
        std::vector<FruitLightOutput::LitLamp> lamps{{_stopIndex}};
        // The train grows out of the stop lamp: step 1 shows one lamp, step 2 two, and from step 6
        // on it has its full six.
        for (int behind = 0; behind < std::min(step, TRAIN_LENGTH); ++behind) {
          lamps.push_back({checkIndex(behind, _stopIndex + step)});
        }
        _output.ShowLamps(lamps);
        return;
      }
      _output.ShowLamps(StopAndReached(_cells.size()));
      for (const int cell : _cells) {
        _output.AddWinCredit(cell);
      }
      _output.PlaySound("fruitMachine/music/d004_1.mp3");
      Result();
    });
  }
}

void FruitLight::lightAnimation1() {
  OpeningSound();
  Flashes(_stopIndex, SHOW_FLASHES_AT, FlashSounds(), [this] { RunTo(0, false); });
}

void FruitLight::lightAnimation2() {
  OpeningSound();
  Flashes(_stopIndex, SHOW_FLASHES_AT, FlashSounds(), [this] { RunTo(0, true); });
}

void FruitLight::lightAnimation3() {
  OpeningSound();
  const auto whistle = [this](int flash) {
    if (flash == 0) _output.PlaySound("fruitMachine/music/kaihuoche.mp3");
  };
  Flashes(_stopIndex, SHOW_FLASHES_AT, whistle, [this] { Train(); });
}

void FruitLight::lightAnimation4() {
  _output.PlaySound("fruitMachine/music/d004_1.mp3");
  After(BEFORE_LAMP_BY_LAMP, [this] { LampByLamp(0); });
}

// Each part is scheduled from the end of the one before, so a changed count or gap moves
// everything after it.
void FruitLight::lightAnimation5() {
  OpeningSound();
  Flashes(_stopIndex, SHOW_FLASHES_AT, FlashSounds(), [this] {
    After(BEFORE_LAMP_BY_LAMP, [this] {
      RingFlashes(FLASHES, true, [this] {
        After(RING_GAP, [this] {
          _output.PlaySound("fruitMachine/music/d004_1.mp3");
          After(BEFORE_LAMP_BY_LAMP, [this] { LampByLamp(0); });
        });
      });
    });
  });
}

// Lights no extra lamps: the result follows within the callback of the last flash.
void FruitLight::lightAnimation7() {
  OpeningSound();
  Flashes(_stopIndex, SHOW_FLASHES_AT, FlashSounds(), [this] {
    _output.PlaySound("fruitMachine/music/chi.mp3");
    Result();
  });
}

void FruitLight::lightAnimation1_1() {
  constexpr int RING_FLASHES = 9;
  OpeningSound();
  Flashes(_stopIndex, SHOW_FLASHES_AT, FlashSounds(),
          [this] { RingFlashes(RING_FLASHES, false, [this] { RunTo(0, false); }); });
}

}  // namespace vorla
