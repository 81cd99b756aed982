#pragma once

#include "app/lobby/contest/result/VorlaMsgBoxResult.h"

namespace vorla {

/// A classic contest without a prize.
class VorlaMsgBoxLoseInEnd : public VorlaMsgBoxResult {
public:
  using VorlaMsgBoxResult::VorlaMsgBoxResult;

protected:
  void OnCreate() override;
};

}  // namespace vorla
