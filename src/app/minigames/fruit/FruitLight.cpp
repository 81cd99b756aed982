/*
 * Drives the running light as a state machine on its own clock. A spin passes from Start to Fast,
 * Slow and Stop, each phase setting up the next through SetRun, and then goes to a bonus show or
 * straight to the result. Delayed steps wait in a list and the JP light has a timer of its own,
 * both served by update along with the run. The lamps, sounds and wins are reached through the
 * output interface, which may be called back before Start returns.
 */
#include "app/minigames/fruit/FruitLight.h"

#include <algorithm>

#include "app/minigames/fruit/FruitBoard.h"
#include "engine/core/Random.h"

namespace vorla {
namespace {

constexpr Seconds INIT_INTERVAL = 0.5;
constexpr Seconds START_INTERVAL = 0.15;
constexpr Seconds FAST_INTERVAL = 0.03;
constexpr Seconds SLOW_INTERVAL = 0.15;
constexpr Seconds STOP_INTERVAL = 0.2;
constexpr Seconds JP_START_PERIOD = 0.2;
constexpr Seconds JP_FAST_PERIOD = 0.1;
constexpr Seconds JP_PULSE = 0.05;
constexpr Seconds LOOP_BEAT = 0.308;
constexpr int LOOP_BEATS = 7;
constexpr int START_STEPS = 10;
constexpr int FULL_TURNS = 3;
constexpr int TARGET_BEFORE_STOP = 6;
constexpr int LONGEST_TAIL = 6;
constexpr int SLOWING_STEPS = 12;
constexpr int DIM = 153;

/// A lamp's place in the chase comes round every six steps.
constexpr int CHASE_STEPS = 6;
constexpr int CHASE_PAIRS = 4;
constexpr int CHASE_SPACING = 6;

}  // namespace

void FruitLight::update(Seconds dt) {
  _now += dt;
  if (_run != Run::None) {
    // A frame takes at most one run step, however late it is. The small tolerance keeps rounding
    // in the summed times from putting a step off by a frame.
    _runDelta += dt;
    if (_runDelta >= _fruitDelta - 1e-9) Step();
  }
  if (_jpPeriod > 0 && _now >= _jpNext - 1e-9) {
    _output.PulseJp(_jpPeriod / 2);
    // After a long frame the missed pulses are dropped, since the next one is never set earlier
    // than now.
    _jpNext = std::max(_jpNext + _jpPeriod, _now);
  }
  // Steps that come due together run in the order in which they were asked for.
  for (;;) {
    const auto due = std::ranges::min_element(_pending, {}, [](const Pending& pending) {
      return std::pair{pending.due, pending.id};
    });
    if (due == _pending.end() || due->due > _now + 1e-9) break;
    // The step is moved out and its entry erased before it runs, because it may call After or
    // clear the list, which would invalidate the iterator.
    auto step = std::move(due->step);
    _pending.erase(due);
    step();
  }
}

void FruitLight::initUIAnimation() {
  SetRun(Run::Idle, INIT_INTERVAL);
}

void FruitLight::Start(const FruitMachineStartReply& reply) {
  // Steps left over from an earlier spin must not fire into this one.
  _pending.clear();
  _type = reply.type;
  _animation = reply.animation;
  _cells = reply.cells;
  _spinning = true;
  if (!reply.stop_id) {
    // There is no lamp to run to: the result shows at once.
    StopJp();
    SetRun(Run::None, INIT_INTERVAL);
    Result();
    return;
  }
  _stopIndex = *reply.stop_id;
  SetRun(Run::Start, START_INTERVAL);
  _runUpdateTime = 0;
  // A JP timer that is already running keeps its rhythm.
  if (_jpPeriod == 0) StartJp(JP_START_PERIOD);
}

void FruitLight::SetRun(Run run, Seconds interval) {
  _run = run;
  _fruitDelta = interval;
  _runDelta = 0;
  _runNums = 0;
}

void FruitLight::Step() {
  switch (_run) {
    case Run::Idle: return RunInit();
    case Run::Start: return RunStart();
    case Run::Fast: return RunFast();
    case Run::Slow: return RunSlow();
    case Run::Stop: return RunOver();
    case Run::Blink: return RunBlink();
    case Run::None: return;
  }
}

void FruitLight::WrapHead() {
  if (_startIndex > LAMP_COUNT) _startIndex = 1;
}

void FruitLight::LightTrain(int head, int count) {
  std::vector<FruitLightOutput::LitLamp> lamps;
  for (int behind = 0; behind < count; ++behind) {
    lamps.push_back({checkIndex(behind, head)});
  }
  _output.ShowLamps(lamps);
}

void FruitLight::RunInit() {
  _runDelta = 0;
  // With k at 0 the dim lamps are 1, 7, 13 and 19, each with a bright one ahead of it. With k at 5
  // the last bright lamp is 25, which wraps to 1.
  const int k = _runNums % CHASE_STEPS;
  std::vector<FruitLightOutput::LitLamp> lamps;
  for (int pair = 0; pair < CHASE_PAIRS; ++pair) {
    lamps.push_back({WrapLamp(1 + k + pair * CHASE_SPACING), DIM});
    lamps.push_back({WrapLamp(2 + k + pair * CHASE_SPACING), 255});
  }
  _output.ShowLamps(lamps);
  ++_runNums;
}

void FruitLight::RunStart() {
  _runDelta = 0;
  if (_runNums == 0) _output.PlaySound("fruitMachine/music/go_1_1.mp3");
  WrapHead();
  LightTrain(_startIndex, std::min(_runNums + 1, 3));
  ++_startIndex;
  ++_runNums;
  if (_runNums < START_STEPS) return;

  // The fast run aims six lamps short of the stop, leaving room to slow down. For stop 3 the
  // target is 21; from head 11 the distance is 10, and three full turns make 82 steps. A head of
  // 25, not wrapped yet, still counts correctly as lamp 1.
  const int target = checkIndex(TARGET_BEFORE_STOP, _stopIndex);
  const int distance =
      _startIndex <= target ? target - _startIndex : LAMP_COUNT - _startIndex + target;
  _runStartOneNums = FULL_TURNS * LAMP_COUNT + distance;
  SetRun(Run::Fast, FAST_INTERVAL);
  _runUpdateTime = 0;
  _shown = 3;
  _loopSoundNum = LOOP_BEATS;
  loopSound();
  StartJp(JP_FAST_PERIOD);
}

void FruitLight::loopSound() {
  // The loop sound plays seven times, and the closing sound follows 7 * 0.308 = 2.156 s after the
  // first. Its number is kept so that RunOver can cut it off.
  if (_loopSoundNum > 0) {
    _output.PlaySound("fruitMachine/music/go_2_1.mp3");
    After(LOOP_BEAT, [this] { loopSound(); });
  } else {
    _go3Sound = _output.PlaySound("fruitMachine/music/go_3_1.mp3");
  }
  --_loopSoundNum;
}

void FruitLight::RunFast() {
  _runUpdateTime += _runDelta - FAST_INTERVAL;
  _runDelta = 0;
  WrapHead();
  // Late steps are paid back by skipping lamps, cheaper as the loop sound runs out.
  const double allowance = LOOP_BEAT * _loopSoundNum / _runStartOneNums;
  if (allowance <= _runUpdateTime) {
    _runUpdateTime -= allowance;
    ++_startIndex;
    ++_runNums;
    WrapHead();
  }
  // The tail grows from 3 to 6 lamps in the first half and shrinks to 1 over the last steps. In a
  // run of 82 it grows below step 41 and shrinks from step 70.
  if (_runNums * 2 < _runStartOneNums) {
    _shown = std::min(_shown + 1, LONGEST_TAIL);
  } else if (_runNums >= _runStartOneNums - SLOWING_STEPS) {
    _shown = std::max(_shown - 1, 1);
  }
  LightTrain(_startIndex, _shown);
  ++_startIndex;
  ++_runNums;
  if (_runNums >= _runStartOneNums) {
    SetRun(Run::Slow, SLOW_INTERVAL);
    _runUpdateTime = 0;
  }
}

void FruitLight::RunSlow() {
  _runUpdateTime += _runDelta - SLOW_INTERVAL;
  _runDelta = 0;
  WrapHead();
  // A whole interval of lateness skips one lamp. The head is compared with the stop after each
  // move, because stepping past it would cost another full turn.
  if (_runUpdateTime >= SLOW_INTERVAL) {
    _runUpdateTime -= SLOW_INTERVAL;
    ++_startIndex;
    WrapHead();
  }
  if (_startIndex == _stopIndex) return ToStop();
  LightTrain(_startIndex, 1);
  ++_startIndex;
  WrapHead();
  if (_startIndex == _stopIndex) ToStop();
}

void FruitLight::ToStop() {
  SetRun(Run::Stop, STOP_INTERVAL);
}

void FruitLight::RunOver() {
  if (_go3Sound != 0) _output.StopSound(std::exchange(_go3Sound, 0));
  _output.PlaySound("fruitMachine/music/go_4_1.mp3");
  WrapHead();
  LightTrain(_startIndex, 1);
  // Marking the stop lamp as lit makes the first blink step a dark one.
  _stopLit = true;
  SetRun(Run::None, INIT_INTERVAL);
  // The credit must come before Stopped, which can report the result at once: the board then sets
  // the final win, and a later credit would be added on top. The JP timer is stopped first too, or
  // it would light the JP again after HideJp.
  _output.AddWinCredit(_stopIndex);
  StopJp();
  Stopped();
}

void FruitLight::Stopped() {
  if (_type > 0) {
    _output.PulseJp(JP_PULSE);
    // A show that the board does not know, or one without its lamps, would never end.
    if (CanShow()) {
      After(0.1, [this] { StartShow(); });
    } else {
      Result();
    }
    return;
  }
  _output.HideJp();
  if (const auto area = AreaOfLamp(_stopIndex)) {
    _output.PlaySound(FruitAreas()[*area - 1].areaSound);
  }
  Result();
}

void FruitLight::RunBlink() {
  _runDelta = 0;
  if (_stopLit) {
    _output.ShowLamps({});
  } else {
    _output.ShowLamps(StopAndReached(_cells.size()));
  }
  _stopLit = !_stopLit;
  // Half the blink interval each way makes one pulse fill one blink step.
  _output.PulseJp(_fruitDelta / 2);
}

void FruitLight::Result() {
  _spinning = false;
  _output.PrizeResult();
}

// The delay counts from the light's clock, so waiting steps stand still when update is not called.
// The id serves Cancel and settles the order of equal due times.
std::uint64_t FruitLight::After(Seconds delay, std::function<void()> step) {
  const std::uint64_t id = _nextId++;
  _pending.push_back({_now + delay, id, std::move(step)});
  return id;
}

void FruitLight::Cancel(std::uint64_t id) {
  std::erase_if(_pending, [id](const Pending& pending) { return pending.id == id; });
}

void FruitLight::StartJp(Seconds period) {
  _jpPeriod = period;
  _jpNext = _now + period;
}

void FruitLight::StopJp() {
  _jpPeriod = 0;
}

}  // namespace vorla
