/*
 * Builds the hall's data parts as one unit, hands out references to them and ties them to the
 * network manager. The constructor makes the parts first and then installs an offline responder
 * that works on the same user and room parts, so offline and online replies meet the same state.
 * The references from the getters hold for as long as this object lives.
 */
#include "app/lobby/userdata/VorlaAllData.h"

#include <algorithm>

#include "app/lobby/network/VorlaNetworkMgr.h"
#include "app/lobby/userdata/contest/VorlaRoomData.h"
#include "app/lobby/userdata/items/VorlaItemData.h"
#include "app/lobby/userdata/messages/GameMarqueeData.h"
#include "app/lobby/userdata/messages/VorlaMailData.h"
#include "app/lobby/userdata/offline/OfflineHall.h"
#include "app/lobby/userdata/player/VorlaTakeTokenAction.h"
#include "app/lobby/userdata/player/VorlaUserData.h"

namespace vorla {

// Members are built from top to bottom and destroyed in reverse, so `rooms` must stay above
// `user`, and `user` above `items`, whose constructors take them.
struct VorlaAllData::Parts {
  VorlaRoomData rooms;
  VorlaUserData user{rooms};
  VorlaMailData mail;
  VorlaItemData items{user};
  GameMarqueeData ddzMarquee{VorlaCommand::DDZ_MARQUEE};
  GameMarqueeData sgjMarquee{VorlaCommand::SGJ_MARQUEE};
  VorlaTakeTokenAction beacons;
};

VorlaAllData::VorlaAllData() : _parts(std::make_unique<Parts>()) {
  G_VorlaNetworkMgr->SetOfflineResponder(
      std::make_unique<OfflineHall>(_parts->user, _parts->rooms));
}

VorlaAllData::~VorlaAllData() {
  // The responder was built on `_parts->user` and `_parts->rooms`, so it is taken out while both
  // still exist; the members go only after this body.
  G_VorlaNetworkMgr->SetOfflineResponder(nullptr);
}

// "src/app/Data" and "src.app.Data" both give "src.app.Data", so either spelling finds the same
// entry in `_games`.
std::string VorlaAllData::ModulePathKey(std::string_view modulePath) {
  std::string key(modulePath);
  std::ranges::replace(key, '/', '.');
  return key;
}

VorlaUserData& VorlaAllData::GetUserData() {
  return _parts->user;
}

VorlaRoomData& VorlaAllData::GetRoomData() {
  return _parts->rooms;
}

VorlaMailData& VorlaAllData::GetMailData() {
  return _parts->mail;
}

VorlaItemData& VorlaAllData::GetItemData() {
  return _parts->items;
}

GameMarqueeData& VorlaAllData::GetDDZData() {
  return _parts->ddzMarquee;
}

GameMarqueeData& VorlaAllData::GetSGJData() {
  return _parts->sgjMarquee;
}

VorlaTakeTokenAction& VorlaAllData::GetTakeTokenActiion() {
  return _parts->beacons;
}

}  // namespace vorla
