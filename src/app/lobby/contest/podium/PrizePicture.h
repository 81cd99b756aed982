#pragma once

#include "app/lobby/userdata/records/rewards/Prizes.h"

namespace vorla {

/// The built-in picture that stands for a kind of prize until the server's own has come.
inline const char* PrizePicture(PrizeKind kind) {
  switch (kind) {
    case PrizeKind::RedEnvelope: return "podium_envelope.png";
    case PrizeKind::PhoneCredit: return "podium_phone.png";
    default: return "podium_goods.png";
  }
}

}  // namespace vorla
