#pragma once

#include <string>

#include "app/lobby/contest/result/VorlaMsgBoxResult.h"

namespace vorla {

/// A prize in a classic contest. Offline, this box also pays it.
class VorlaMsgBoxWinInEnd : public VorlaMsgBoxResult {
public:
  using VorlaMsgBoxResult::VorlaMsgBoxResult;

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
