/*
 * Ties one handler to three separate events; none is dropped after the first, so the handler may
 * run more than once.
 */
#include "app/lobby/common/RequestFailure.h"

#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/VorlaEvent.h"

namespace vorla {

void OnRequestFailure(Node& listener, const std::function<void()>& handler) {
  AddCustomEvent(listener, VorlaEvent::MSG_ERROR, handler);
  AddCustomEvent(listener, VorlaEvent::GOLD_NOT_ENOUGH, handler);
  AddCustomEvent(listener, VorlaEvent::CONNECT_CLOSE, handler);
}

}  // namespace vorla
