#pragma once

#include "app/doudizhu/controllers/boards/TurnBoard.h"

namespace vorla::ddz {

/// Asks whether the player calls, or grabs, the landlord. Letting the clock run out says yes.
class CallGrabLordController : public TurnBoard {
public:
  static constexpr std::string_view NAME = "callgrablord";

  enum class Type { GrabLord, CallLord };
  using OnAnswer = std::function<void(bool wantsLord)>;

  CallGrabLordController(Type type, OnAnswer onAnswer);

protected:
  void OnCreate() override;
  void onTimerExpire() override { _onAnswer(true); }
  bool onKeypadBack() override;

private:
  void onCallOrGrabClicked();

  Type _type;
  OnAnswer _onAnswer;
};

}  // namespace vorla::ddz
