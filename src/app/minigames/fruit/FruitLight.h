#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "app/minigames/fruit/FruitRecords.h"
#include "engine/core/Clock.h"

namespace vorla {

/// What the light works on: 24 lamps, sounds, and the board's answers to a stop.
class FruitLightOutput {
public:
  struct LitLamp {
    int lamp = 1;
    int opacity = 255;
  };

  virtual ~FruitLightOutput() = default;

  /// Hides every lamp but these.
  virtual void ShowLamps(const std::vector<LitLamp>& lamps) = 0;

  /// A lamp fades out and in again, 0.05 s each way.
  virtual void FlashLamp(int lamp) = 0;

  /// The whole ring lights and fades out and in again, 0.15 s each way.
  virtual void FlashRing() = 0;

  /// The JP light shows and fades out and in, `each` seconds each way.
  virtual void PulseJp(Seconds each) = 0;
  virtual void HideJp() = 0;

  /// A sound of the machine's folder; the number stops it again.
  virtual std::int32_t PlaySound(std::string_view file) = 0;
  virtual void StopSound(std::int32_t sound) = 0;

  /// The light has reached a lamp whose wins count.
  virtual void AddWinCredit(int lamp) = 0;

  /// The spin has come to its end, with or without a show.
  virtual void PrizeResult() = 0;
};

/// The running light of the fruit machine: the idle chase, the four phases of a spin, the bonus
/// shows and the blink after a spin. It keeps its own clock, which `update` moves on, so that it
/// stops with the box that drives it.
class FruitLight {
public:
  enum class Run { None, Idle, Start, Fast, Slow, Stop, Blink };

  explicit FruitLight(FruitLightOutput& output) : _output(output) {}

  /// One frame.
  void update(Seconds dt);

  /// The chase that plays until the first bet.
  void initUIAnimation();

  /// Leaves the lamps as they are.
  void Halt() { SetRun(Run::None, 0.5); }

  /// Runs to the reply's lamp; a reply without one stops at once.
  void Start(const FruitMachineStartReply& reply);

  /// The stop lamp and the extra lamps blink until the next bet.
  void overUIAnimation() { SetRun(Run::Blink, 0.5); }

  Run run() const { return _run; }
  int head() const { return _startIndex; }
  bool IsSpinning() const { return _spinning; }

private:
  struct Pending {
    Seconds due = 0;
    std::uint64_t id = 0;
    std::function<void()> step;
  };

  void SetRun(Run run, Seconds interval);
  void Step();
  void RunInit();
  void RunStart();
  void RunFast();
  void RunSlow();
  void RunOver();
  void RunBlink();
  void ToStop();
  void Stopped();
  void loopSound();
  void LightTrain(int head, int count);
  void WrapHead();

  // The bonus shows.
  void StartShow();
  bool CanShow() const;
  void OpeningSound();
  void Flashes(int lamp, Seconds delay, const std::function<void(int)>& sound,
               const std::function<void()>& then);
  std::function<void(int)> FlashSounds() const;
  void RingFlashes(int count, bool withJp, const std::function<void()>& then);
  void RunTo(std::size_t index, bool fromStop);
  void Arrived(std::size_t index, bool fromStop);
  void LampByLamp(std::size_t index);
  void Train();
  void lightAnimation1();
  void lightAnimation2();
  void lightAnimation3();
  void lightAnimation4();
  void lightAnimation5();
  void lightAnimation7();
  void lightAnimation1_1();
  void Result();
  std::vector<FruitLightOutput::LitLamp> StopAndReached(std::size_t count) const;

  // The light's own clock.
  std::uint64_t After(Seconds delay, std::function<void()> step);
  void Cancel(std::uint64_t id);
  void StartJp(Seconds period);
  void StopJp();

  FruitLightOutput& _output;
  Run _run = Run::None;
  Seconds _fruitDelta = 0.5;
  Seconds _runDelta = 0;
  Seconds _runUpdateTime = 0;
  int _runNums = 0;
  int _startIndex = 1;
  int _shown = 0;  ///< lamps lit by the last step of the fast run
  int _runStartOneNums = 0;
  int _loopSoundNum = 0;
  std::int32_t _go3Sound = 0;
  bool _stopLit = false;
  bool _spinning = false;

  int _stopIndex = 1;
  int _type = 0;
  int _animation = 0;
  std::vector<int> _cells;

  Seconds _now = 0;
  std::uint64_t _nextId = 1;
  Seconds _jpPeriod = 0;  ///< 0 while the JP light's timer is off
  Seconds _jpNext = 0;
  std::vector<Pending> _pending;
};

}  // namespace vorla
