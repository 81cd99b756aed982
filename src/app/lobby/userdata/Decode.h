#pragma once

#include <concepts>
#include <string>
#include <vector>

#include "engine/core/encoding/Json.h"

namespace vorla {

/// Reads an event's payload: a number, a text, an id, a record with `From`, or a list of them.
template <class T>
T Decode(const Json& json) {
  if constexpr (std::same_as<T, int>) {
    return json.smallIntegerOr(0);
  } else if constexpr (std::same_as<T, std::int64_t>) {
    return json.integerOr(0);
  } else if constexpr (std::same_as<T, std::string>) {
    return json.textOr();
  } else if constexpr (requires { T::From(json); }) {
    return T::From(json);
  } else if constexpr (requires { typename T::value_type; }) {
    return json.list(Decode<typename T::value_type>);
  } else {
    return T(json);
  }
}

}  // namespace vorla
