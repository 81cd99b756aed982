#pragma once

#include <functional>
#include <optional>

#include "app/share/timers/Countdown.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Node.h"

namespace vorla {
class Label;
}

namespace vorla::ddz {

/// Counts a turn down in whole seconds, and warns during the last five. The expiry comes once, one
/// second after it shows 0. A clock of 0 seconds or less stands still.
class CountdownTimer : public Node {
public:
  explicit CountdownTimer(int seconds, std::function<void()> onExpire = {});

  int time() const { return _countdown ? _countdown->left() : _time; }
  bool isWarning() const { return _clockAni->isVisible(); }
  void close() { removeFromParent(); }

protected:
  void OnCreate() override;
  void onExit() override;

private:
  void warn();

  int _time;
  bool _notNeedSound;
  std::function<void()> _onExpire;
  std::optional<Countdown> _countdown;
  Handle<Node> _background;
  Handle<Node> _clockAni;
  Handle<Label> _labelLeftTime;
  EffectHandle _timerSound = EffectHandle::None;
};

}  // namespace vorla::ddz
