#pragma once

#include <cstdint>
#include <optional>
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

/// How an amount is cut down to a unit: in whole digits, never through a floating point.
struct AmountCut {
  std::int64_t unit = 1;          ///< a power of ten
  std::size_t decimals = 0;       ///< digits kept after the point, at most
  std::optional<int> longest;     ///< characters kept in all, at most; a final point goes too
  bool keepsCutZeros = false;     ///< 1.00 for 1.0001: zeros that the cut leaves stay
  std::size_t printedDigits = 0;  ///< rounded to so many significant digits first; 0: all
};

/// The amount divided by the cut's unit, cut and never rounded, with a minus sign below 0.
std::string CutAmount(std::int64_t amount, const AmountCut& cut);

/// As `CutAmount`, for a magnitude that a signed amount cannot hold.
std::string CutAmount(std::uint64_t magnitude, bool negative, const AmountCut& cut);

/// In local time: "2026-01-03" and "20:05".
std::string DateText(UnixTime moment);
std::string TimeText(UnixTime moment);

/// "2026-01-03 20:05:09".
std::string DateTimeText(UnixTime moment);

}  // namespace vorla
