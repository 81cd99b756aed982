#pragma once

#include <string>

#include "app/lobby/common/WireId.h"

namespace vorla {

/// What a claim form is opened for.
struct PrizeClaim {
  enum class Source { PrizeCentre, Bag };

  WireId id;
  std::string title;
  Source source = Source::PrizeCentre;
};

}  // namespace vorla
