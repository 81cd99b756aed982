#pragma once

#include "app/lobby/mainmgr/box/VorlaMsgBox.h"

namespace vorla {

struct EnvelopeCode {
  std::optional<std::string> number;  ///< the amount in yuan
  std::optional<std::string> innerCode;
};

/// Shows a red envelope's amount and its code, to be copied.
class VorlaMsgBoxWechatCode : public VorlaMsgBox {
public:
  explicit VorlaMsgBoxWechatCode(EnvelopeCode envelope) : _envelope(std::move(envelope)) {}

protected:
  void OnCreate() override;

private:
  void OnCopyClick() const;

  EnvelopeCode _envelope;
};

}  // namespace vorla
