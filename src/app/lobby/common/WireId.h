#pragma once

#include <string>

#include "engine/core/encoding/Json.h"

namespace vorla {

/// An id as the server sent it, number or text, so that it goes back in the same form.
class WireId {
public:
  WireId() = default;

  /// A copy of its own, which does not keep the whole message alive.
  explicit WireId(const Json& value) : _value(Json::array({value}).at(0)) {}

  const Json& ToJson() const { return _value; }
  std::string Text() const { return _value.textOr(); }

  friend bool operator==(const WireId& a, const WireId& b) { return a.Text() == b.Text(); }

private:
  Json _value;
};

}  // namespace vorla
