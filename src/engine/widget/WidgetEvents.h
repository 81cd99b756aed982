#pragma once

#include "engine/core/events/EventKey.h"

namespace vorla {

/// Raised after a tap has worked a button, opened a field or chosen a list's item.
inline constexpr EventKey<> CONTROL_TAPPED_EVENT{"CONTROL_TAPPED_EVENT"};

}  // namespace vorla
