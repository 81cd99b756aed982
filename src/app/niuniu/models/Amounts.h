#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vorla::nn {

/// `amount / divisor` (a power of ten) as printed with up to 14 significant digits, then cut, not
/// rounded, to `decimals` digits after the point and to `longest` characters, without a final
/// point. All in whole numbers, so that 11,300 / 10,000 keeps its 1.13.
std::string getNum(std::int64_t amount, std::int64_t divisor, int decimals,
                   std::optional<int> longest = std::nullopt);

/// A text and whether the 万 mark goes beside it.
struct ShortAmount {
  std::string text;
  bool tenThousands = false;
};

/// The desk totals: from 10,000,000 in ten-thousands with at most one decimal.
ShortAmount DeskAmount(std::int64_t amount);

/// The top seats' gold: from 100,000 in 万, from 100,000,000 in 亿, at most five characters.
std::string SeatAmount(std::int64_t amount);

/// The settlement board's summary: the magnitude, from 10,000 in ten-thousands with two decimals.
ShortAmount BoardAmount(std::int64_t amount);

/// A seat's result badge: the magnitude, above 10,000 in ten-thousands with two decimals.
ShortAmount BadgeAmount(std::int64_t amount);

/// The banker line of the banker box: above 99,999,999 in whole ten-thousands.
ShortAmount BankerLineAmount(std::int64_t amount);

/// The ranking rows: "/" (which the digit strips draw as the sign) and the magnitude, or "0".
std::string SignedDigits(std::int64_t amount);

}  // namespace vorla::nn
