#include "app/niuniu/models/Amounts.h"

#include <fmt/format.h>

namespace vorla::nn {
namespace {

constexpr std::size_t PRINTED_DIGITS = 14;

std::uint64_t Magnitude(std::int64_t amount) {
  return amount < 0 ? 0 - static_cast<std::uint64_t>(amount) : static_cast<std::uint64_t>(amount);
}

int PlacesOf(std::int64_t divisor) {
  int places = 0;
  for (std::int64_t rest = divisor; rest > 1; rest /= 10)
    ++places;
  return places;
}

/// Rounds the digits to the printed precision; the dropped ones become zeros.
std::string Printed(std::string digits) {
  if (digits.size() <= PRINTED_DIGITS) return digits;
  const bool up = digits[PRINTED_DIGITS] >= '5';
  for (std::size_t i = PRINTED_DIGITS; i < digits.size(); ++i)
    digits[i] = '0';
  for (std::size_t i = PRINTED_DIGITS; up && i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return digits;
    }
    digits[i] = '0';
  }
  return up ? "1" + digits : digits;
}

std::string Cut(std::uint64_t magnitude, bool negative, std::int64_t divisor, int decimals,
                std::optional<int> longest) {
  const int places = PlacesOf(divisor);
  std::string digits = Printed(fmt::format("{}", magnitude));
  if (std::ssize(digits) <= places) digits.insert(0, places + 1 - digits.size(), '0');
  std::string whole = digits.substr(0, digits.size() - places);
  std::string fraction = digits.substr(digits.size() - places);
  while (!fraction.empty() && fraction.back() == '0')
    fraction.pop_back();

  std::string text = (negative ? "-" : "") + whole;
  if (!fraction.empty()) text += "." + fraction.substr(0, static_cast<std::size_t>(decimals));
  if (longest && std::ssize(text) > *longest) text.resize(static_cast<std::size_t>(*longest));
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

}  // namespace

std::string getNum(std::int64_t amount, std::int64_t divisor, int decimals,
                   std::optional<int> longest) {
  return Cut(Magnitude(amount), amount < 0, divisor, decimals, longest);
}

ShortAmount DeskAmount(std::int64_t amount) {
  if (amount < 10'000'000) return {fmt::format("{}", amount), false};
  return {getNum(amount, 10'000, 1), true};
}

std::string SeatAmount(std::int64_t amount) {
  if (amount >= 100'000'000) return getNum(amount, 100'000'000, 2, 5) + "亿";
  if (amount >= 100'000) return getNum(amount, 10'000, 2, 5) + "万";
  return fmt::format("{}", amount);
}

ShortAmount BoardAmount(std::int64_t amount) {
  const std::uint64_t magnitude = Magnitude(amount);
  if (magnitude < 10'000) return {fmt::format("{}", magnitude), false};
  return {Cut(magnitude, false, 10'000, 2, std::nullopt), true};
}

ShortAmount BadgeAmount(std::int64_t amount) {
  const std::uint64_t magnitude = Magnitude(amount);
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
