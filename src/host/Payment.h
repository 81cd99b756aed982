#pragma once

#include <string_view>

#include "engine/core/events/Signal.h"

namespace vorla::host {

/// Payment on Android.
class Payment {
public:
  virtual ~Payment() = default;

  virtual void pay(std::string_view goodsId) = 0;

  /// Asks the payment service to bring the account's balance up to date. Nothing comes back.
  virtual void pullbalance() = 0;

  /// Only the hall server knows whether anything was paid.
  Signal<> finished;
};

/// Payment on iOS. Its results come through the `LoginManager`.
class AppPayManager {
public:
  virtual ~AppPayManager() = default;

  virtual void doBilling(std::string_view productId, std::string_view payload) = 0;
};

}  // namespace vorla::host
