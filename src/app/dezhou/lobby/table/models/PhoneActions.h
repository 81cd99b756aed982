#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/dezhou/common/records/TableRecordsDZ.h"

namespace vorla::dz {

/// The phone's call, raise and quick-bet buttons for one turn, without their looks.
class PhoneActions {
public:
  /// What the raise button shows; `Cap` is the cap mark with the amount.
  enum class RaiseFace { Raise, Allin, Amount, Cap, Nothing };

  struct QuickBet {
    std::int64_t amount = 0;  ///< 0: the button does nothing
    std::string name;
    bool bigBlindPicture = true;  ///< else the pot's
    bool timesSign = false;
    bool enabled = false;  ///< greyed without an amount or where the turn does not allow it
  };

  /// What a press leads to.
  struct Press {
    std::optional<std::int64_t> send;  ///< the amount to bet, if any
    bool openSlider = false;
  };

  PhoneActions() = default;
  explicit PhoneActions(const TurnButtonsDZ& buttons);

  // The call button
  bool CallShowsCheck() const { return _callShowsCheck; }
  std::int64_t CallAmount() const { return _callChips; }
  bool CallEnabled() const { return _callEnabled; }

  bool FoldEnabled() const { return _foldEnabled; }

  // The raise button; greyed, on the raise word, when the turn offers neither a raise nor the
  // all-in alone.
  RaiseFace Face() const { return _face; }
  std::int64_t RaiseAmount() const { return _raiseLabel; }
  bool RaiseEnabled() const { return _face != RaiseFace::Nothing; }

  const std::array<QuickBet, 3>& QuickBets() const { return _quickBets; }

  Press OnMRaiseClick();
  Press OnMCallClick() const;
  Press OnMFoldClick() const;
  Press OnMRapidBetClick(int index) const;

  /// The slider, once open: its stops are worked out from their number, never listed.
  bool SliderWorks() const { return _allinChips > 0 && _raiseChips > 0; }
  std::int64_t StopCount() const;
  std::int64_t StopAmount(std::int64_t stop) const;
  double StopPercent(std::int64_t stop) const;

  /// The first stop at or above the percentage; the button shows its amount.
  void ChipsSliderValue(double percent);

  std::int64_t AllinChips() const { return _allinChips; }
  bool IsCurMaxBet() const { return _isCurMaxBet; }

private:
  void ShowTop();

  std::int64_t _allinChips = 0;
  bool _isCurMaxBet = false;
  std::int64_t _callChips = 0;
  std::int64_t _raiseChips = 0;
  std::int64_t _raiseLabel = 0;
  bool _callShowsCheck = false;
  bool _callEnabled = false;
  bool _foldEnabled = false;
  RaiseFace _face = RaiseFace::Nothing;
  std::array<QuickBet, 3> _quickBets{};
};

}  // namespace vorla::dz
