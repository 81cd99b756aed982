/*
 * Shows who is logged in and collects the account buttons that suit this player. OnCreate reads
 * the user data once, fills in the name and picture, then calls Offer for each button that
 * applies. Offer both sets the click handler and appends to _buttons, which the settings box reads
 * to build its focus column.
 */
#include "app/lobby/lobby/settings/VorlaMsgBoxSettingAccount.h"

#include <fmt/core.h>

#include "app/lobby/common/Settings.h"
#include "app/lobby/common/view/HeadPicture.h"
#include "app/lobby/mainmgr/VorlaMainMgr.h"
#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/lobby/mainmgr/native/VorlaNativeBridge.h"
#include "app/lobby/network/VorlaNetworkMgr.h"
#include "app/lobby/userdata/VorlaAllData.h"
#include "app/lobby/userdata/player/VorlaUserData.h"
#include "engine/render/text/Label.h"

namespace vorla {
namespace {

std::string LoginText(const VorlaUserData& user) {
  const std::string& nickname = user.GetUserInfo().nickname;
  switch (user.GetIsGuest()) {
    case AccountKind::Guest: return nickname + "  ( 游客登录 )";
    case AccountKind::Phone: return fmt::format("{}\n( 手机登录 {} )", nickname, user.GetPhone());
    case AccountKind::WeChat: return nickname + "  ( 微信登录 )";
  }
  // Reached only by a kind that the switch doesn't name, which gets the bare nickname.
  return nickname;
}

}  // namespace

void VorlaMsgBoxSettingAccount::OnCreate() {
  addChild(CreateCSBNodeWithAnimation("csb_vl_setting_account.csb"));
  const VorlaUserData& user = G_VorlaAllData->GetUserData();
  const UserInfo& player = user.GetUserInfo();
  find<Label>("Text_name")->setText(LoginText(user));
  ShowHeadPicture(*find<Sprite>("Sprite_head"), player.picture, player.picture2);

  Offer("Button_account", OnAccountClick);
  // Binding is offered to guests alone, and not while GLOBAL_ISDANJI is set. Otherwise both rows
  // leave the layout, and their buttons never enter the focus column.
  if (user.GetIsGuest() == AccountKind::Guest && !G_Settings->GLOBAL_ISDANJI) {
    Offer("Button_upgrade", VorlaNativeBridge::BindAccount);
    Offer("Button_wechat", [] { VorlaNativeBridge::BindWeChat(WeChatMode::Bind); });
  } else {
    find("Row_upgrade")->removeFromParent();
    find("Row_wechat")->removeFromParent();
  }
  Offer("Button_exit", [this] { OnExitClick(); });
}

void VorlaMsgBoxSettingAccount::Offer(std::string_view button, std::function<void()> action) {
  // The order of calls is the order of the focus column, so offer buttons from the top down.
  _buttons.emplace_back(find<Widget>(button))->onClick(std::move(action));
}

void VorlaMsgBoxSettingAccount::OnAccountClick() {
  G_VorlaNetworkMgr->SendMsg(VorlaCommand::LOGOUT_TO_LOGIN_PAGE);
  VorlaNativeBridge::ChangeAccount();
  G_VorlaMainMgr->ChangeModule(MODULE::LOGIN, MODULE::LOBBY);
}

void VorlaMsgBoxSettingAccount::OnExitClick() {
  OpenBox(BOX_TYPE::MB_LOGOUT);
  // The tab is a plain node, so it closes the box that holds it.
  _box->Close();
}

}  // namespace vorla
