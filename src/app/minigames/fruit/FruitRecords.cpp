/*
 * Turns the server's JSON into the records that the machine plays from. Entries that name no lamp
 * of the ring are dropped one by one, so a bad cell or win does not cost the rest of the reply.
 * `win` falls back to 0, while `credit` and `bet` stay optional.
 */
#include "app/minigames/fruit/FruitRecords.h"

#include <charconv>
#include <limits>

namespace vorla {
namespace {

/// The longest text that is read as a list or a map inside a reply.
constexpr std::size_t NESTED_TEXT_LIMIT = 4096;

/// Some servers send a list or a map as JSON inside a text.
Json Unnested(const Json& value) {
  // A text past the limit comes back unparsed, and one that does not parse becomes an empty value,
  // so neither stops the reply from being read.
  const auto text = value.text();
  if (!value.isText() || !text || text->size() > NESTED_TEXT_LIMIT) return value;
  return Json::parse(*text).value_or(Json{});
}

std::optional<int> LampOfKey(const std::string& key) {
  int lamp = 0;
  const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), lamp);
  // The whole key must be a number: "7" gives 7, while "7a" leaves a rest and "25" is off the
  // ring, so both give nothing.
  if (error != std::errc{} || end != key.data() + key.size()) return std::nullopt;
  if (lamp < 1 || lamp > LAMP_COUNT) return std::nullopt;
  return lamp;
}

}  // namespace

std::int64_t AddAmounts(std::int64_t a, std::int64_t b) {
  std::int64_t sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  // Only two amounts of the same sign can overflow, so the sign of `b` tells which end was passed.
  return b > 0 ? std::numeric_limits<std::int64_t>::max()
               : std::numeric_limits<std::int64_t>::min();
}

std::optional<int> LampOf(const Json& value) {
  const auto lamp = value.integer();
  if (!lamp || *lamp < 1 || *lamp > LAMP_COUNT) return std::nullopt;
  return static_cast<int>(*lamp);
}

FruitMachineStartReply FruitMachineStartReply::From(const Json& result) {
  FruitMachineStartReply reply;
  reply.stop_id = LampOf(result["stop_id"]);
  reply.type = result["type"].smallIntegerOr(0);
  reply.animation = result["animation"].smallIntegerOr(0);
  for (const Json& cell : Unnested(result["cells"]).items()) {
    if (const auto lamp = LampOf(cell)) reply.cells.push_back(*lamp);
  }
  for (const auto& [key, amount] : Unnested(result["wins"]).members()) {
    const auto lamp = LampOfKey(key);
    const auto value = amount.integer();
    if (lamp && value) reply.wins.emplace_back(*lamp, *value);
  }
  reply.win = result["win"].integerOr(0);
  reply.credit = result["credit"].integer();
  return reply;
}

std::int64_t FruitMachineStartReply::WinOn(int lamp) const {
  std::int64_t total = 0;
  for (const auto& [won, amount] : wins) {
    if (won == lamp) total = AddAmounts(total, amount);
  }
  return total;
}

GameCurrencyReply GameCurrencyReply::From(const Json& result) {
  return {.bet = result["bet"].integer(),
          .msg = result["msg"].text(),
          .credit = result["credit"].integer(),
          .tag = result["tag"].smallIntegerOr(0)};
}

}  // namespace vorla
