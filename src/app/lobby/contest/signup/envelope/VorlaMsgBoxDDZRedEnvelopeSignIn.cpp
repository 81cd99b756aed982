/*
 * Requests a contest's details when shown, fills in the rule and the winners when the answer
 * arrives, and sends the sign-up on a click. The listener is added in OnCreate, ahead of the
 * request in OnShow.
 */
#include "app/lobby/contest/signup/envelope/VorlaMsgBoxDDZRedEnvelopeSignIn.h"

#include <algorithm>

#include <fmt/core.h>

#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/VorlaEvent.h"
#include "app/lobby/common/view/HeadPicture.h"
#include "app/lobby/contest/ContestRequests.h"
#include "app/lobby/network/VorlaNetworkMgr.h"
#include "app/lobby/userdata/records/contest/RedEnvelopeRoomInfo.h"
#include "engine/render/text/Label.h"

namespace vorla {
namespace {

// The slots are found by name, Node_winner_1 to Node_winner_5, so a higher number needs more nodes
// in the layout.
constexpr std::size_t WINNER_SLOTS = 5;
constexpr std::string_view FALLBACK_HEAD = "2";

void ShowWinner(Node& slot, const RedEnvelopeRankRow& winner) {
  // Slots are shown only as they are filled; the others keep the state they had.
  slot.setVisible(true);
  slot.find<Label>("Text_nickname")->setText(winner.nickname);
  slot.find<Label>("Text_amount")->setText("￥" + winner.ticket);
  ShowHeadPicture(*slot.find<Sprite>("Sprite_head"), winner.picture, FALLBACK_HEAD);
}

}  // namespace

void VorlaMsgBoxDDZRedEnvelopeSignIn::OnCreate() {
  AddLayout("csb_vl_ddz_red_envelope_sign_up.csb");
  BindCloseButton(*this);
  AddButton(*this, "Button_sign_in", [this] { OnSignInClick(); });
  AddCustomEvent(*this, VorlaEvent::RED_ENVELOPE_SIGN_UP_JJ_DDZ,
                 [this](const RedEnvelopeRoomInfo& info) { ShowInfo(info); });
}

void VorlaMsgBoxDDZRedEnvelopeSignIn::OnShow() {
  SendRoomRequest(VorlaCommand::RED_ENVELOPE_SIGN_UP_JJ_DDZ, _roomId);
}

void VorlaMsgBoxDDZRedEnvelopeSignIn::ShowInfo(const RedEnvelopeRoomInfo& info) {
  find<Label>("Text_rule")->setText(info.rule);
  // Stops at the shorter of the two: 3 winners fill three slots, and of 8 only the first five
  // appear. Rows count from 0 and nodes from 1, so rank[0] goes to Node_winner_1.
  for (std::size_t index = 0; index < std::min(info.rank.size(), WINNER_SLOTS); ++index) {
    ShowWinner(*find(fmt::format("Node_winner_{}", index + 1)), info.rank[index]);
  }
}

void VorlaMsgBoxDDZRedEnvelopeSignIn::OnSignInClick() const {
  // Put together here because the message carries is_from_hall besides the room id.
  G_VorlaNetworkMgr->SendMsg(VorlaCommand::RED_ENVELOPE_SIGN_UP_JJ_DDZ_RESULT,
                             Json::object({{"is_from_hall", true}, {"roomId", _roomId}}));
}

}  // namespace vorla
