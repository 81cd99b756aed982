#pragma once

#include <functional>
#include <string>

#include "app/dezhou/lobby/table/models/TurnClock.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Node.h"

namespace vorla {
class ProgressBar;
}

namespace vorla::dz {

/// A turn's radial timer: it empties over the time left, turns from green to red, warns and ticks
/// from half time, and says when it has run out.
class TurnRingDZ : public Node {
public:
  TurnRingDZ(std::string picture, TurnClock clock, std::function<void()> pastHalf,
             std::function<void()> expired);

  double Percent() const { return _percent; }

protected:
  void OnCreate() override;
  void onEnter() override;
  void onExit() override;

private:
  void Tick();

  std::string _picture;
  TurnClock _clock;
  std::function<void()> _pastHalf;
  std::function<void()> _expired;
  Handle<ProgressBar> _ring;
  Handle<Node> _spark;
  double _percent = 100;
  Seconds _elapsed = 0;
  bool _warned = false;
  bool _done = false;
  EffectHandle _timerSound = EffectHandle::None;
};

/// The ring over the seat of a player to act. It takes itself away when the time is up.
class CountdownTimerOtherDZ : public Node {
public:
  CountdownTimerOtherDZ(std::optional<double> length, std::optional<double> left);

  int sitId = 0;

protected:
  void OnCreate() override;

private:
  TurnClock _clock;
};

}  // namespace vorla::dz
