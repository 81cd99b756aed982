#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Clock.h"

namespace vorla {

/// An amount in short form, cut and never rounded: 9999, 1.23万, 123.4万, 1234万, 1.5亿.
std::string GetConversionAmount(std::int64_t amount);

/// In local time: "2026-01-03" and "20:05".
std::string DateText(UnixTime moment);
std::string TimeText(UnixTime moment);

/// "2026-01-03 20:05:09".
std::string DateTimeText(UnixTime moment);

}  // namespace vorla
