#pragma once

#include "app/lobby/contest/result/VorlaMsgBoxResult.h"

namespace vorla {

/// The base of a promotion contest's two certificates.
class VorlaMsgBoxJJResult : public VorlaMsgBoxResult {
public:
  using VorlaMsgBoxResult::VorlaMsgBoxResult;

protected:
  /// Gives the button that signs up again.
  Handle<Widget> AddCertificate(std::string_view file);
};

/// A promotion contest without a prize.
class VorlaMsgBoxJJLoseInEnd : public VorlaMsgBoxJJResult {
public:
  using VorlaMsgBoxJJResult::VorlaMsgBoxJJResult;

protected:
  void OnCreate() override { AddButton(AddCertificate("csb_vl_lose_in_end_jj.csb")); }
};

}  // namespace vorla
