#pragma once

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/events/Subscription.h"

namespace vorla {

/// A broken expectation. It ends the handler in which it is thrown, and nothing else.
class Fault : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

inline void expect(bool condition, std::string_view complaint) {
  if (!condition) throw Fault(std::string(complaint));
}

/// Records a fault without ending the caller, for a missing picture and the like.
void reportFault(std::string_view complaint);

/// Tells `observer` of every fault that is reported or caught.
[[nodiscard]] Subscription observeFaults(std::function<void(std::string_view)> observer);

/// Runs a listener, timer, action or input handler. False if a fault ended it.
template <class Handler>
bool guarded(Handler&& handler) {
  try {
    handler();
    return true;
  } catch (const std::exception& fault) {
    reportFault(fault.what());
    return false;
  }
}

}  // namespace vorla
