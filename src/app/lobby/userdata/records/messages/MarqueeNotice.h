#pragma once

#include <optional>
#include <string>

#include "app/lobby/common/WireId.h"
#include "engine/core/Clock.h"
#include "engine/core/encoding/Json.h"

namespace vorla {

struct MarqueeLine {
  std::string content;
  std::optional<int> noticeType;  ///< 0 is shown first, then 1, then 2
  std::optional<WireId> tableId;  ///< the table that a tap on the line goes to, if it names one

  static MarqueeLine From(const Json& json);
};

/// A notice for a ticker: shown `count` times at once, or else repeatedly within its window.
struct MarqueeNotice {
  WireId id;
  int count = 0;
  UnixTime start_time = 0;
  UnixTime end_time = 0;
  Seconds frequency = 0;
  MarqueeLine line;

  static MarqueeNotice From(const Json& json);
};

}  // namespace vorla
