/*
 * Turns amounts and moments into text for display. Amounts are rounded and cut as strings of
 * decimal digits, never as floating point, so large ones lose no precision. ConversionAmount picks
 * a unit from the table and leaves the cutting to CutAmount.
 */
#include "app/lobby/common/Formats.h"

#include <algorithm>
#include <string_view>

#include <fmt/core.h>

namespace vorla {
namespace {

constexpr std::int64_t WAN = 10'000;
constexpr std::int64_t YI = 100'000'000;

struct Magnitude {
  std::int64_t from;
  std::int64_t unit;
  std::string_view unitName;
  std::size_t decimals;
};

// Counts how often the unit can be divided by ten: 10'000 gives 4. The split in CutAmount is exact
// only for powers of ten.
std::size_t PlacesOf(std::int64_t unit) {
  std::size_t places = 0;
  for (std::int64_t rest = unit; rest > 1; rest /= 10)
    ++places;
  return places;
}

/// Rounds the digits to so many significant ones; the dropped ones become zeros.
std::string Printed(std::string digits, std::size_t significant) {
  // Zero significant digits means no rounding.
  if (significant == 0 || digits.size() <= significant) return digits;
  const bool up = digits[significant] >= '5';
  for (std::size_t i = significant; i < digits.size(); ++i)
    digits[i] = '0';
  // Carries leftwards through the nines: "12567" to three digits becomes "12600", while "9996"
  // turns into "0000" and gets a 1 in front, "10000".
  for (std::size_t i = significant; up && i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return digits;
    }
    digits[i] = '0';
  }
  return up ? "1" + digits : digits;
}

void DropZeros(std::string& fraction) {
  while (!fraction.empty() && fraction.back() == '0')
    fraction.pop_back();
}

// The first row that fits is taken, so the thresholds must fall: 2'500'000 passes over the first
// two and is shown in units of 万 with one decimal.
constexpr Magnitude MAGNITUDES[] = {
    {YI, YI, "亿", 2},
    {1000 * WAN, WAN, "万", 0},
    {100 * WAN, WAN, "万", 1},
    {WAN, WAN, "万", 2},
};

}  // namespace

std::string CutAmount(std::uint64_t magnitude, bool negative, const AmountCut& cut) {
  const std::size_t places = PlacesOf(cut.unit);
  std::string digits = Printed(std::to_string(magnitude), cut.printedDigits);
  // Pads so that at least one digit stands before the point: 50 with four places becomes "00050",
  // which splits into "0" and "0050".
  if (digits.size() <= places) digits.insert(0, places + 1 - digits.size(), '0');
  const std::string whole = digits.substr(0, digits.size() - places);
  std::string fraction = digits.substr(digits.size() - places);
  // The order decides which zeros survive. For "1020" cut to two decimals, dropping zeros first
  // leaves "10", while dropping them after the cut leaves "1".
  if (cut.keepsCutZeros) DropZeros(fraction);
  fraction.resize(std::min(fraction.size(), cut.decimals));
  if (!cut.keepsCutZeros) DropZeros(fraction);

  std::string text = (negative ? "-" : "") + whole;
  if (!fraction.empty()) text += "." + fraction;
  // The limit counts the sign and the point too. "12.34" cut to three characters is "12.", and the
  // point left at the end is then removed.
  if (cut.longest && std::ssize(text) > *cut.longest) {
    text.resize(static_cast<std::size_t>(std::max(*cut.longest, 0)));
  }
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

std::string CutAmount(std::int64_t amount, const AmountCut& cut) {
  // Negated as unsigned, because the lowest 64-bit value has no positive counterpart.
  const std::uint64_t magnitude =
      amount < 0 ? 0 - static_cast<std::uint64_t>(amount) : static_cast<std::uint64_t>(amount);
  return CutAmount(magnitude, amount < 0, cut);
}

ConvertedAmount ConversionAmount(std::int64_t amount) {
  for (const Magnitude& magnitude : MAGNITUDES) {
    if (amount >= magnitude.from) {
      return {CutAmount(amount, {.unit = magnitude.unit, .decimals = magnitude.decimals}),
              magnitude.unitName};
    }
  }
  // Amounts below 10'000, and all negative ones, match no row and are printed in full without a
  // unit.
  return {std::to_string(amount), {}};
}

std::string GetConversionAmount(std::int64_t amount) {
  auto [number, unit] = ConversionAmount(amount);
  return number.append(unit);
}

std::string DateText(UnixTime moment) {
  const LocalTime time = G_Clock->local(moment);
  return fmt::format("{}-{:02}-{:02}", time.year, time.month, time.day);
}

std::string TimeText(UnixTime moment) {
  const LocalTime time = G_Clock->local(moment);
  return fmt::format("{:02}:{:02}", time.hour, time.minute);
}

std::string DateTimeText(UnixTime moment) {
  const int second = G_Clock->local(moment).second;
  return fmt::format("{} {}:{:02}", DateText(moment), TimeText(moment), second);
}

}  // namespace vorla
