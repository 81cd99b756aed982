#pragma once

#include "app/lobby/mainmgr/box/VorlaMsgBox.h"
#include "app/lobby/userdata/records/contest/ContestResult.h"

namespace vorla {

/// The base of the four boxes in which a contest ends.
class VorlaMsgBoxResult : public VorlaMsgBox {
public:
  explicit VorlaMsgBoxResult(ContestResult result) : _result(std::move(result)) {}

protected:
  void AddResultLayout(std::string_view file);
  void ShowRank(int rank);

  /// For after a new sign-up has been sent.
  void LeaveForRoomList();

  static const std::string& Nickname();
  static void Applaud();

  void OnKeypadBack() override;
  bool IsShowAnimation() const override { return false; }

  ContestResult _result;

private:
  void OnBackClick();
};

}  // namespace vorla
