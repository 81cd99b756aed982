#include "app/lobby/common/Formats.h"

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

constexpr Magnitude MAGNITUDES[] = {
    {YI, YI, "亿", 2},
    {1000 * WAN, WAN, "万", 0},
    {100 * WAN, WAN, "万", 1},
    {WAN, WAN, "万", 2},
};

ConvertedAmount Shorten(std::int64_t amount, const Magnitude& magnitude) {
  const std::int64_t hundredths = amount % magnitude.unit * 100 / magnitude.unit;
  std::string fraction = fmt::format(".{:02}", hundredths).substr(0, 1 + magnitude.decimals);
  fraction.erase(fraction.find_last_not_of(".0") + 1);
  return {fmt::format("{}{}", amount / magnitude.unit, fraction), magnitude.unitName};
}

}  // namespace

ConvertedAmount ConversionAmount(std::int64_t amount) {
  for (const Magnitude& magnitude : MAGNITUDES) {
    if (amount >= magnitude.from) return Shorten(amount, magnitude);
  }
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
