/*
 * Builds the lines with fmt and passes each to the sink at once, keeping no state between calls.
 * Values are joined by single spaces without quoting, so an event name that contains a space looks
 * like two values.
 */
#include "host/desktop/TextAnalytics.h"

#include <fmt/core.h>

namespace vorla::host {

// The key is a secret, and the lines go to the log.
void TextAnalytics::start(std::string_view /*appKey*/, std::string_view channel) {
  _sink(fmt::format("start {}", channel));
}

void TextAnalytics::stop() {
  _sink("stop");
}

void TextAnalytics::event(std::string_view name) {
  _sink(fmt::format("event {}", name));
}

void TextAnalytics::signIn(std::string_view playerId) {
  _sink(fmt::format("signIn {}", playerId));
}

void TextAnalytics::signOut() {
  _sink("signOut");
}

void TextAnalytics::setLevel(std::int64_t level) {
  _sink(fmt::format("setLevel {}", level));
}

// An amount of 6.5, source 2 and 60 gold give the line `pay 6.5 2 60`.
void TextAnalytics::pay(double amount, int source, std::int64_t gold) {
  _sink(fmt::format("pay {} {} {}", amount, source, gold));
}

void TextAnalytics::spend(std::string_view item, std::int64_t amount, double unitPrice) {
  _sink(fmt::format("spend {} {} {}", item, amount, unitPrice));
}

void TextAnalytics::bonus(std::string_view item, std::int64_t amount, double price, int source) {
  _sink(fmt::format("bonus {} {} {} {}", item, amount, price, source));
}

}  // namespace vorla::host
