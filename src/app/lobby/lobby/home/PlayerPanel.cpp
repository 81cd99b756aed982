/*
 * Finds the player's labels and head sprite in a given layout, fills them once from the stored
 * user info and then follows events. Gold and tickets are refreshed together, a change of sex
 * reloads the whole panel, and the other events touch only their own part.
 */
#include "app/lobby/lobby/home/PlayerPanel.h"

#include "app/lobby/common/Formats.h"
#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/VorlaEvent.h"
#include "app/lobby/common/view/HeadPicture.h"
#include "app/lobby/userdata/VorlaAllData.h"
#include "app/lobby/userdata/player/VorlaUserData.h"
#include "engine/render/text/Label.h"

namespace vorla {
namespace {

// Looked up on each call, so the panel keeps no copy that could grow stale.
const UserInfo& Player() {
  return G_VorlaAllData->GetUserData().GetUserInfo();
}

}  // namespace

PlayerPanel::PlayerPanel(const Node& layout)
    : _nickText(layout.find<Label>("Text_nick")),
      _levelText(layout.find<Label>("AtlasLabel_level")),
      _goldText(layout.find<Label>("AtlasLabel_gold")),
      _ticketText(layout.find<Label>("AtlasLabel_ticket")),
      _headSprite(layout.find<Sprite>("Sprite_head")) {}

void PlayerPanel::OnCreate() {
  ReloadUserInfo();
  AddCustomEvent(*this, VorlaEvent::GOLD_CHANGE, [this] { ShowPurse(); });
  AddCustomEvent(*this, VorlaEvent::TICKET_CHANGE, [this] { ShowPurse(); });
  // The level and the name are taken from their events, so these labels do not depend on the user
  // info being updated first.
  AddCustomEvent(*this, VorlaEvent::LEVEL_UP, [this](int level) { ShowLevel(level); });
  AddCustomEvent(*this, VorlaEvent::CHANGE_SEX, [this] { ReloadUserInfo(); });
  AddCustomEvent(*this, VorlaEvent::CHANGE_NAME,
                 [this](const std::string& nickname) { _nickText->setText(nickname); });
  AddCustomEvent(*this, VorlaEvent::CHANGE_HEADPIC, [this](const std::string& number) {
    // A number that is not a built-in picture leaves the present head in place.
    if (BuiltInHeadPicture(number)) ShowHeadPicture(*_headSprite, number);
  });
}

void PlayerPanel::ReloadUserInfo() {
  _nickText->setText(Player().nickname);
  ShowLevel(Player().level);
  ShowPurse();
  ShowHeadPicture(*_headSprite, Player().picture, Player().picture2);
}

// Unlike the level, the amounts are read from the user info, which must hold the new values before
// GOLD_CHANGE or TICKET_CHANGE is handled.
void PlayerPanel::ShowPurse() {
  _goldText->setText(GetConversionAmount(Player().gold));
  _ticketText->setText(std::to_string(Player().ticket));
}

void PlayerPanel::ShowLevel(int level) {
  _levelText->setText(std::to_string(level));
}

}  // namespace vorla
