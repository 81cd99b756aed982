#pragma once

#include <optional>
#include <string>

#include "app/lobby/common/WireId.h"
#include "engine/core/Clock.h"
#include "engine/core/encoding/Json.h"

namespace vorla {

struct MailItem {
  WireId id;
  std::string title;
  std::string content;
  std::optional<int> source_id;  ///< 0 the game manager, 1 the system
  bool accepted = false;         ///< opened, and its attachment collected
  std::string payload;           ///< the attachment as a reward string
  UnixTime time = 0;

  static MailItem From(const Json& json);
};

}  // namespace vorla
