#pragma once

#include <string_view>
#include <variant>

namespace vorla {

/// A number of the hall's type table, or the class path of a game's own box.
using BoxType = std::variant<int, std::string_view>;

/// A box's type together with what its constructor takes.
template <class... Args>
struct BoxKey {
  BoxType type;

  constexpr operator BoxType() const { return type; }
};

}  // namespace vorla
