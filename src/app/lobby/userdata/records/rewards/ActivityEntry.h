#pragma once

#include <string>

#include "engine/core/Clock.h"
#include "engine/core/encoding/Json.h"

namespace vorla {

struct ActivityEntry {
  UnixTime start_time = 0;
  UnixTime end_time = 0;
  std::string image;
  std::string button_title;
  std::string tag;  ///< names the box that the activity opens

  static ActivityEntry From(const Json& json);
};

}  // namespace vorla
