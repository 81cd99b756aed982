#pragma once

#include <array>
#include <cstdint>

#include "app/dezhou/common/records/TableRecordsDZ.h"

namespace vorla::dz {

/// What the pad's amount stands for.
enum class PadType { Call, Raise, Check, Allin, Cap };

/// "跟注", "加注", "让牌", "ALLIN" or "上限".
const char* PadTypeText(PadType type);

/// The television's action pad without its looks: which buttons act, the amount it would put in
/// and what that means, and the raise steps of the arrow keys.
class ActionPad {
public:
  enum class Button { Up, Down, Right, Left, Center };

  explicit ActionPad(const TurnButtonsDZ& buttons);

  bool IsEnabled(Button button) const { return _enabled[static_cast<int>(button)]; }

  /// 0 while the amount is empty, as for a check.
  std::int64_t ShownAmount() const { return _shownAmount; }
  PadType Type() const { return _type; }

  /// The call-or-check button's title: `Call` or `Check`.
  PadType RightTitle() const { return _rightTitle; }

  /// Raise more, and less. More tells whether it reached the top, when a sound plays.
  bool OnUpClick();
  void OnDownClick();

  /// What each of the three action buttons sends.
  std::int64_t RightAction() const;
  std::int64_t LeftAction() const { return _buttons.fold.num; }
  std::int64_t CenterAction() const { return _shownAmount; }

  /// Left and Right, repeats of a held key too, step harder after the fifth; any release resets.
  void OnKeyDown();
  void OnKeyReleased();
  int Times() const { return _times; }

private:
  void Enable(Button button, bool enabled) { _enabled[static_cast<int>(button)] = enabled; }
  std::int64_t Step() const { return _buttons.raise.num * _times; }

  TurnButtonsDZ _buttons;
  std::array<bool, 5> _enabled{};
  std::int64_t _callChips = 0;
  std::int64_t _raiseChips = 0;
  std::int64_t _shownAmount = 0;
  PadType _type = PadType::Check;
  PadType _rightTitle = PadType::Call;
  int _onKeyDownNum = 0;
  int _times = 1;
};

}  // namespace vorla::dz
