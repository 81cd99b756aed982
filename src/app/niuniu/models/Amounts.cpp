/*
 * Shortens whole gold amounts to texts for the different places of the table. Each function has
 * its own threshold; most longer amounts go through CutAmount with the settings of TableCut, which
 * drops digits instead of rounding. A ShortAmount leaves the mark to the caller, while SeatAmount
 * appends it to the text.
 */
#include "app/niuniu/models/Amounts.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/lobby/common/Formats.h"

namespace vorla::nn {
namespace {

constexpr std::size_t PRINTED_DIGITS = 14;

std::uint64_t Magnitude(std::int64_t amount) {
  // Negating in unsigned arithmetic also holds for the smallest int64, which has no positive
  // counterpart.
  return amount < 0 ? 0 - static_cast<std::uint64_t>(amount) : static_cast<std::uint64_t>(amount);
}

/// The table's cut: from the fourteen-digit print, and the zeros that the cut leaves stay.
AmountCut TableCut(std::int64_t divisor, int decimals, std::optional<int> longest) {
  return {.unit = divisor,
          .decimals = static_cast<std::size_t>(std::max(decimals, 0)),
          .longest = longest,
          .keepsCutZeros = true,
          .printedDigits = PRINTED_DIGITS};
}

}  // namespace

std::string getNum(std::int64_t amount, std::int64_t divisor, int decimals,
                   std::optional<int> longest) {
  return CutAmount(amount, TableCut(divisor, decimals, longest));
}

ShortAmount DeskAmount(std::int64_t amount) {
  if (amount < 10'000'000) return {fmt::format("{}", amount), false};
  // 12,345,678 becomes 1234.5 with the mark.
  return {getNum(amount, 10'000, 1), true};
}

std::string SeatAmount(std::int64_t amount) {
  if (amount >= 100'000'000) return getNum(amount, 100'000'000, 2, 5) + "亿";
  // Five characters count the point but not the mark: 12,345,678 is cut from 1234.56 to 1234.
  if (amount >= 100'000) return getNum(amount, 10'000, 2, 5) + "万";
  return fmt::format("{}", amount);
}

ShortAmount BoardAmount(std::int64_t amount) {
  const std::uint64_t magnitude = Magnitude(amount);
  if (magnitude < 10'000) return {fmt::format("{}", magnitude), false};
  return {CutAmount(magnitude, false, TableCut(10'000, 2, std::nullopt)), true};
}

ShortAmount BadgeAmount(std::int64_t amount) {
  const std::uint64_t magnitude = Magnitude(amount);
  // Exactly 10,000 stays in full here, where BoardAmount already shortens it.
  if (magnitude <= 10'000) return {fmt::format("{}", magnitude), false};
  return BoardAmount(amount);
}

ShortAmount BankerLineAmount(std::int64_t amount) {
  if (amount > 99'999'999) return {fmt::format("{}", amount / 10'000), true};
  return {fmt::format("{}", amount), false};
}

std::string SignedDigits(std::int64_t amount) {
  return amount == 0 ? "0" : fmt::format("/{}", Magnitude(amount));
}

}  // namespace vorla::nn
