#pragma once

#include <string>
#include <string_view>

#include "app/lobby/contest/result/VorlaMsgBoxResult.h"

namespace vorla {

/// A prize in a classic contest. Offline, this box also pays it.
class VorlaMsgBoxWinInEnd : public VorlaMsgBoxResult {
public:
  using VorlaMsgBoxResult::VorlaMsgBoxResult;

  /// What it builds from when it opens.
  static constexpr std::string_view LAYOUTS[] = {"csb_vl_win_in_end.csb"};

protected:
  void OnCreate() override;

private:
  void ShowMedal();
  void ShowPrize(const std::string& prize);
  void ShowTribute(std::string_view text);
  void BuildOnline();
  void BuildOffline();
  void OnAgainClick();
};

}  // namespace vorla
