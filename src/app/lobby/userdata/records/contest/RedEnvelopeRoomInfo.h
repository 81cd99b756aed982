#pragma once

#include <string>
#include <vector>

#include "engine/core/encoding/Json.h"

namespace vorla {

struct RedEnvelopeRankRow {
  std::string nickname;
  std::string ticket;  ///< the yuan won, as the server writes them
  std::string picture;

  static RedEnvelopeRankRow From(const Json& json);
};

/// A red-envelope contest before the sign-up.
struct RedEnvelopeRoomInfo {
  std::string rule;
  std::vector<RedEnvelopeRankRow> rank;

  static RedEnvelopeRoomInfo From(const Json& json);
};

}  // namespace vorla
