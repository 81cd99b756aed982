/*
 * Declares an analytics backend that writes to a callback, so whoever constructs it chooses where
 * the text goes.
 */
#pragma once

#include <functional>
#include <string>

#include "host/Analytics.h"

namespace vorla::host {

/// Turns every report into one line of text: the operation's name, then its values.
class TextAnalytics : public Analytics {
public:
  using Sink = std::function<void(const std::string&)>;

  // The sink must hold a function: the reports call it without a check, and calling an empty
  // `std::function` throws `std::bad_function_call`.
  explicit TextAnalytics(Sink sink) : _sink(std::move(sink)) {}

  void start(std::string_view appKey, std::string_view channel) override;
  void stop() override;
  void event(std::string_view name) override;
  void signIn(std::string_view playerId) override;
  void signOut() override;
  void setLevel(std::int64_t level) override;
  void pay(double amount, int source, std::int64_t gold) override;
  void spend(std::string_view item, std::int64_t amount, double unitPrice) override;
  void bonus(std::string_view item, std::int64_t amount, double price, int source) override;

private:
  Sink _sink;
};

}  // namespace vorla::host
