#pragma once

#include "app/dezhou/common/records/HandRecordsDZ.h"
#include "app/dezhou/common/records/TableRecordsDZ.h"

namespace vorla::dz {

/// What the table shows the user for a turn. The television opens its action pad, the phone
/// shows buttons on the table and a ring at the user's seat, and the tutorial shows nothing,
/// for its overlay demonstrates the controls.
class TurnControlsDZ {
public:
  virtual ~TurnControlsDZ() = default;

  /// The user is to act. True when the user's seat also wants a turn ring.
  virtual bool OnMyTurn(const TurnButtonsDZ& buttons, std::optional<int> secondsLeft) = 0;

  /// Another player is to act; the phone offers its automatic actions.
  virtual void OnOthersTurn(const std::optional<AutoActionViewDZ>& autoActions) = 0;

  /// The turn moved on, the pots were gathered or the hand was cleared or rebuilt.
  virtual void HideAll() = 0;
};

/// The tutorial's form: the overlay shows the controls instead.
class NoTurnControlsDZ : public TurnControlsDZ {
public:
  bool OnMyTurn(const TurnButtonsDZ& /*buttons*/, std::optional<int> /*left*/) override {
    return false;
  }
  void OnOthersTurn(const std::optional<AutoActionViewDZ>& /*autoActions*/) override {}
  void HideAll() override {}
};

}  // namespace vorla::dz
