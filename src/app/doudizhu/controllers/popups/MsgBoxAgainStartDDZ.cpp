/*
 * Offers another game and stays open until the answer is known. A press on the again button only
 * sends the sign-up request; the reply comes back as an event, and an acceptance runs the offer's
 * callback and closes the box. A refusal leaves the box open, so the player can try again or go
 * back.
 */
#include "app/doudizhu/controllers/popups/MsgBoxAgainStartDDZ.h"

#include "app/doudizhu/components/Popup.h"
#include "app/doudizhu/helpers/AudioHelper.h"
#include "app/doudizhu/helpers/WaysOut.h"
#include "app/lobby/common/Settings.h"
#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/VorlaEvent.h"
#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/lobby/network/VorlaNetworkMgr.h"
#include "app/lobby/userdata/records/contest/SignUpReplies.h"
#include "engine/widget/Button.h"

namespace vorla::ddz {
namespace {

/// The phone's pictures carry their words, and no keys, in every state.
void usePhonePicture(Button& button, std::string_view picture) {
  button.find("face")->setVisible(false);
  button.setPictures({.normal = std::string(picture)});
}

}  // namespace

void MsgBoxAgainStartDDZ::OnCreate() {
  const auto layout = AddLayout("csb_ddz_again_start.csb");
  const auto again = layout->find<Button>("Button_again_start");
  const auto back = layout->find<Button>("Button_back");
  again->onClick([this] { OnAgainStartClick(); });
  back->onClick(OnBackClick);
  lightOkButtonOnTv(*layout);
  if (!G_Settings->IsTv()) {
    usePhonePicture(*again, "hall/ddzRedEnvelope/btn_again_start_m_ddz.png");
    usePhonePicture(*back, "hall/ddzRedEnvelope/btn_back_hall_m_ddz.png");
  }
  AddCustomEvent(*this, VorlaEvent::RED_ENVELOPE_SIGN_UP_JJ_DDZ_RESULT,
                 [this](const RedEnvelopeSignUpReply& reply) { OnSignUpReply(reply); });
  // This reply goes straight to OnAnswer(), so a refusal here shows a tip and does not open the
  // gold box.
  AddCustomEvent(*this, VorlaEvent::RESURRECTION_RED_ENVELOPE_DDZ,
                 [this](const RedEnvelopeSignUpReply& reply) { OnAnswer(reply); });
}

void MsgBoxAgainStartDDZ::OnShow() {
  // Without a deadline the box waits for the player. With one, the clock is compared every second
  // instead of ticks being counted, so late ticks do not move the deadline, and the player leaves
  // at the first tick that reaches it.
  if (!_offer.deadline) return;
  every(1, [this] {
    if (G_Clock->now() >= *_offer.deadline) OnBackClick();
  });
}

void MsgBoxAgainStartDDZ::OnAgainStartClick() const {
  AudioHelper::playMusic("tableMusic");
  G_VorlaNetworkMgr->SendMsg(VorlaCommand::RED_ENVELOPE_SIGN_UP_JJ_DDZ_RESULT,
                             Json::object({{"roomId", _offer.roomId.ToJson()}}));
}

void MsgBoxAgainStartDDZ::OnBackClick() {
  leaveRedEnvelopeRoom();
}

// An empty message means acceptance, here as in OnAnswer(). The relief count therefore matters
// only beside a message, where it turns a plain tip into the gold box.
void MsgBoxAgainStartDDZ::OnSignUpReply(const RedEnvelopeSignUpReply& reply) {
  if (!reply.msg.empty() && reply.free_relief_count) {
    OpenBox(BOX_TYPE::MB_GOLD_NOT_ENOUGH_REDDZ, reply);
  } else {
    OnAnswer(reply);
  }
}

void MsgBoxAgainStartDDZ::OnAnswer(const RedEnvelopeSignUpReply& reply) {
  if (!reply.msg.empty()) return ShowTips(reply.msg);
  _offer.onAccepted();
  Close();
}

}  // namespace vorla::ddz
