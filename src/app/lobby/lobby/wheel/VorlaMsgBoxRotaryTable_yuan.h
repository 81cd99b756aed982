#pragma once

#include "app/lobby/lobby/wheel/WheelBox.h"
#include "engine/audio/Audio.h"

namespace vorla {

/// The plainer wheel, which turns in ever slower steps and names the prize in a tip. No box key
/// leads to it.
class VorlaMsgBoxRotaryTable_yuan : public WheelBox {
public:
  using WheelBox::WheelBox;

protected:
  void OnCreate() override;
  void OnClose() override { G_Audio->stopEffect(_runSound); }
  void OnKeypadBack() override { CloseIfIdle(); }
  void OnTouchEnded(const Touch& /*touch*/) override { CloseIfIdle(); }
  bool HoldsInputWhileWaiting() const override { return true; }
  void Spin(const LuckyDraw& draw) override;

private:
  void FillPrizes() const;
  void TurnTo(int angle);
  void Step();
  void Stop();
  void CloseIfIdle();

  Handle<Node> _dial;
  int _angle = 0;
  std::size_t _stage = 0;
  EffectHandle _runSound = EffectHandle::None;
};

}  // namespace vorla
