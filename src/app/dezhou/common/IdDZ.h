#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "engine/core/encoding/Json.h"

namespace vorla::dz {

/// A player, table or level id as the server sent it. A number and a text never match, however
/// they read, and an id that was not sent matches nothing, not even another absent one.
class IdDZ {
public:
  IdDZ() = default;

  /// A number or a text; anything else is absent. A number keeps its whole part.
  static IdDZ From(const Json& value);

  bool IsPresent() const { return !std::holds_alternative<std::monostate>(_value); }

  /// In the form it came, to be sent back; null when absent.
  Json ToJson() const;

  /// For showing; empty when absent.
  std::string Text() const;

  friend bool operator==(const IdDZ& a, const IdDZ& b) {
    return a.IsPresent() && a._value == b._value;
  }

private:
  std::variant<std::monostate, std::int64_t, std::string> _value;
};

}  // namespace vorla::dz
