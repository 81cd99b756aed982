/*
 * Routes the reply to a red envelope exchange by device.
 */
#include "app/lobby/contest/podium/claim/RedEnvelopeAnswer.h"

#include "app/lobby/common/Settings.h"
#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/lobby/mainmgr/native/VorlaNativeBridge.h"
#include "app/lobby/userdata/records/rewards/Prizes.h"

namespace vorla {

void ShowRedEnvelopeAnswer(const ExchangeReply& reply) {
  // A television leaves here, so it gets neither the box nor the toast.
  if (G_Settings->IsTv()) return VorlaNativeBridge::openWebView(reply.url);
  // The toast follows whether or not a code is needed.
  if (reply.needsCode) OpenBox(BOX_TYPE::MB_RED_BINDING_TIPS, reply.innerCode, reply.name);
  ShowTips(reply.message);
}

}  // namespace vorla
