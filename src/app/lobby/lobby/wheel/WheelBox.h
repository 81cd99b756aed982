#pragma once

#include <string>

#include "app/lobby/mainmgr/box/VorlaMsgBox.h"
#include "app/lobby/userdata/records/rewards/RotaryTable.h"

namespace vorla {

class Label;

/// What the wheels share: the free draws, and asking the server for one at a time.
class WheelBox : public VorlaMsgBox {
public:
  explicit WheelBox(RotaryTable state) : _data(std::move(state)) {}

protected:
  enum class Phase { Idle, Waiting, Spinning };

  /// The position, from 0, of the prize that is a bag of others, or nothing at all.
  static constexpr int FIRST_PRIZE = 0;

  /// The turn, in degrees, that brings a position under the pointer.
  static int AngleOf(int position);

  /// Binds the layout's draw button and text, and listens for the draws.
  void OfferDraws(const Node& layout);
  void OnConfirmClick();

  virtual bool HoldsInputWhileWaiting() const = 0;

  /// Turns the wheel to `_win`, and sets the phase back when it has stopped.
  virtual void Spin(const LuckyDraw& draw) = 0;

  const std::string& DrawText() const;

  RotaryTable _data;
  Phase _phase = Phase::Idle;
  int _win = FIRST_PRIZE;

private:
  void OnDraw(const LuckyDraw& draw);
  void ShowDrawsLeft() const;

  Handle<Label> _drawText;
};

}  // namespace vorla
