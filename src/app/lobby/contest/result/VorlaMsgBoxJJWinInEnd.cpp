/*
 * Builds the certificate for a prize, with one button to sign up again and one that opens the
 * mailbox or the bag. The base class loads the layout and fills the shared labels first. Only on a
 * TV are the two buttons registered and linked, with a sprite that follows the highlighted one.
 */
#include "app/lobby/contest/result/VorlaMsgBoxJJWinInEnd.h"

#include "app/lobby/common/Settings.h"
#include "app/lobby/mainmgr/box/Boxes.h"
#include "engine/render/text/Label.h"
#include "engine/widget/Button.h"

namespace vorla {
namespace {

constexpr int PRIZE_IN_MAILBOX = 2;

}  // namespace

void VorlaMsgBoxJJWinInEnd::OnCreate() {
  const auto again = AddCertificate("csb_vl_win_in_end_jj.csb");
  find<Label>("Text_reward")->setText(_result.rewards);
  find<Label>("Text_reward_desc")->setText(_result.rewardsDesc);
  const auto reward = BuildRewardButton();
  if (G_Settings->IsTv()) {
    find("Sprite_sel")->setVisible(true);
    AddButton(again);
    AddButton(reward);
    LinkRow({again, reward}, Wrap::Around);
  }
  Applaud();
}

Handle<Widget> VorlaMsgBoxJJWinInEnd::BuildRewardButton() {
  // Only PRIZE_IN_MAILBOX leads to the mailbox; any other value opens the bag and keeps the
  // layout's own pictures.
  const bool mailed = _result.button_type == PRIZE_IN_MAILBOX;
  const auto button = find<Button>("Button_reward");
  if (mailed) {
    const std::string normal = "signUpDDZ/settlement_goto_mail_btn_0_ddz.png";
    const std::string pressed = "signUpDDZ/settlement_goto_mail_btn_1_ddz.png";
    button->setPictures(normal, G_Settings->IsTv() ? normal : pressed);
  }
  button->onClick([mailed] { OpenBox(mailed ? BOX_TYPE::MB_MAIL : BOX_TYPE::MB_BAG); });
  return button;
}

void VorlaMsgBoxJJWinInEnd::OnHighlightButton(const Handle<Widget>& control) {
  // Only x is moved, which relies on both buttons standing in one row.
  find("Sprite_sel")->setX(control->position().x);
}

}  // namespace vorla
