#pragma once

#include "app/lobby/lobby/wheel/WheelBox.h"
#include "engine/audio/Audio.h"

namespace vorla {

/// The lucky wheel. The server draws the prize; three animations, laid one over another, take the
/// wheel from rest to that prize.
class VorlaMsgBoxRotaryTable : public WheelBox {
public:
  using WheelBox::WheelBox;

  void OnKeyClick(KeyName key) override;

protected:
  void OnCreate() override;
  void OnKeypadBack() override { Close(); }
  bool HoldsInputWhileWaiting() const override { return false; }
  void Spin(const LuckyDraw& draw) override;

private:
  /// A layout at the wheel's place, with the prizes and the draw text that it has room for.
  Handle<Node> AddWheelLayer(std::string_view file);
  void FillPrizes(const Node& dial) const;
  void RunAtFullSpeed();
  void SlowDown();
  void ShowPrize();

  Handle<Node> _stage;
  Handle<Node> _dial;
  Handle<Node> _spin;
  std::vector<WheelPrize> _mysteryAward;
  EffectHandle _sound = EffectHandle::None;
};

}  // namespace vorla
