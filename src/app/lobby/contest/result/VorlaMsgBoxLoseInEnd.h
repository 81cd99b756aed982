#pragma once

#include <string_view>

#include "app/lobby/contest/result/VorlaMsgBoxResult.h"

namespace vorla {

/// A classic contest without a prize.
class VorlaMsgBoxLoseInEnd : public VorlaMsgBoxResult {
public:
  using VorlaMsgBoxResult::VorlaMsgBoxResult;

  /// What it builds from when it opens.
  static constexpr std::string_view LAYOUTS[] = {"csb_vl_lose_in_end.csb"};

protected:
  void OnCreate() override;
};

}  // namespace vorla
