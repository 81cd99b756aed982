#pragma once

#include <string>

#include "engine/core/encoding/Json.h"

namespace vorla {

/// An item of the server's catalogue.
struct ItemConfigEntry {
  std::string name;
  std::string icon;
  std::string desc;
  int type = 0;

  static ItemConfigEntry From(const Json& json);

  bool IsPhysicalPrize() const { return type == 2; }
};

}  // namespace vorla
