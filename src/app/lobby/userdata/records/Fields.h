#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/encoding/Json.h"

namespace vorla {

/// Kept far enough from the integer limits that sums and differences of times cannot overflow.
inline UnixTime TimeOf(const Json& seconds) {
  constexpr UnixTime LIMIT = UnixTime{1} << 48;
  return std::clamp(seconds.integerOr(0), -LIMIT, LIMIT);
}

inline std::vector<std::string> TextsOf(const Json& list) {
  return list.list([](const Json& item) { return item.textOr(); });
}

}  // namespace vorla
