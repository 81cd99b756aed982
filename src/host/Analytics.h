/*
 * Declares the reports on usage, sign-ins, levels and money that the game can make. No call
 * returns anything, so a caller cannot learn whether a report arrived. The desktop host's
 * implementation writes them as lines to the log.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace vorla::host {

/// The usage-analytics service.
class Analytics {
public:
  virtual ~Analytics() = default;

  virtual void start(std::string_view appKey, std::string_view channel) = 0;
  virtual void stop() = 0;

  virtual void event(std::string_view name) = 0;

  virtual void signIn(std::string_view playerId) = 0;
  virtual void signOut() = 0;
  virtual void setLevel(std::int64_t level) = 0;

  /// Money paid for gold.
  virtual void pay(double amount, int source, std::int64_t gold) = 0;
  virtual void spend(std::string_view item, std::int64_t amount, double unitPrice) = 0;
  virtual void bonus(std::string_view item, std::int64_t amount, double price, int source) = 0;
};

}  // namespace vorla::host
