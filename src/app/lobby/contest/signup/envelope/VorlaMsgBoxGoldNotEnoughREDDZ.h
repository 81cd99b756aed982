#pragma once

#include "app/lobby/mainmgr/box/VorlaMsgBox.h"
#include "app/lobby/userdata/records/contest/SignUpReplies.h"

namespace vorla {

/// Offers the shop, and a free relief while any are left, to a player who cannot pay for a
/// red-envelope contest.
class VorlaMsgBoxGoldNotEnoughREDDZ : public VorlaMsgBox {
public:
  explicit VorlaMsgBoxGoldNotEnoughREDDZ(RedEnvelopeSignUpReply reply) : _reply(std::move(reply)) {}

protected:
  void OnCreate() override;

private:
  void OnResurrectionClick();
  void OnShopClick();

  RedEnvelopeSignUpReply _reply;
};

}  // namespace vorla
