#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Clock.h"

namespace vorla {

/// An amount in short form, as its number and its unit, which callers show one after the other.
struct ConvertedAmount {
  std::string number;
  std::string_view unit;  ///< "亿", "万" or empty
};

/// Cut and never rounded, in whole digits: 9999, 1.13万, 123.4万, 1234万, 1.5亿.
ConvertedAmount ConversionAmount(std::int64_t amount);

/// The number followed by its unit.
std::string GetConversionAmount(std::int64_t amount);

/// In local time: "2026-01-03" and "20:05".
std::string DateText(UnixTime moment);
std::string TimeText(UnixTime moment);

/// "2026-01-03 20:05:09".
std::string DateTimeText(UnixTime moment);

}  // namespace vorla
