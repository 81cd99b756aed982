/*
 * Logs each reported fault, then passes it to the observers through one shared signal.
 */
#include "engine/core/Fault.h"

#include "engine/core/Log.h"
#include "engine/core/events/Signal.h"

namespace vorla {
namespace {

Signal<std::string_view>& faults() {
  // Built on the first call, so it is ready however early.
  static Signal<std::string_view> signal;
  return signal;
}

}  // namespace

void reportFault(std::string_view complaint) {
  logError("fault: {}", complaint);
  faults().emit(complaint);
}

Subscription observeFaults(std::function<void(std::string_view)> observer) {
  return faults().connect(std::move(observer));
}

}  // namespace vorla
