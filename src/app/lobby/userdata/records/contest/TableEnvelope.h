/*
 * Holds a table's red-envelope state and its prize; a `ticket` of 0 may also mean that the server
 * sent none.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/encoding/Json.h"

namespace vorla {

struct RedEnvelopeState {
  bool isReady = false;
  std::string desc;

  static RedEnvelopeState From(const Json& json);
};

struct RedEnvelopePrize {
  std::string msg;  ///< why not, if refused
  std::int64_t ticket = 0;

  static RedEnvelopePrize From(const Json& json);
};

}  // namespace vorla
