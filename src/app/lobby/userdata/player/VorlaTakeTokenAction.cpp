/*
 * Reports a step to the server as a type and a payload, and to the host's analytics too if the
 * step has an event name.
 */
#include "app/lobby/userdata/player/VorlaTakeTokenAction.h"

#include "app/lobby/network/VorlaNetworkMgr.h"
#include "host/Host.h"

namespace vorla {

void VorlaTakeTokenAction::SendTokenAction(std::string_view type, std::string_view payload,
                                           std::string_view analyticsEvent) {
  if (!analyticsEvent.empty()) G_Host->analytics().event(analyticsEvent);
  G_VorlaNetworkMgr->SendMsg(VorlaCommand::TAKE_TOKEN_ACTION,
                             Json::object({{"type", type}, {"payload", payload}}));
}

void VorlaTakeTokenAction::SendOnce(std::string_view type, std::string_view payload,
                                    std::string_view analyticsEvent) {
  // The type alone decides: a second call with another payload sends nothing.
  if (_sent.insert(type).second) SendTokenAction(type, payload, analyticsEvent);
}

}  // namespace vorla
