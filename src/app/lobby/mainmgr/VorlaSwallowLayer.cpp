#include "app/lobby/mainmgr/VorlaSwallowLayer.h"

#include <algorithm>

#include "app/lobby/common/VorlaDefine.h"
#include "app/lobby/common/view/VorlaCSB.h"
#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/lobby/mainmgr/module/VorlaGames.h"
#include "app/lobby/network/VorlaNetworkMgr.h"
#include "app/lobby/userdata/VorlaAllData.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Director.h"

namespace vorla {
namespace {

/// A spinner at every bet would spoil a game.
bool IsGameShowing() {
  return G_VorlaAllData->GetIsSwallow() || ShowsAnyOf(G_VorlaGames->GameBoxes());
}

}  // namespace

void VorlaSwallowLayer::OnCreate() {
  setSize(DESIGN_RESOLUTION);
  onTouch({.began = [this](const Touch&) { return IsSwallow(); }}, VorlaDefine::SWALLOW_PRIORITY);
}

void VorlaSwallowLayer::SetSwallow(bool on) {
  SetCount(std::max(0, _swallowCount + (on ? 1 : -1)));
}

void VorlaSwallowLayer::DisableSwallow() {
  SetCount(0);
}

void VorlaSwallowLayer::SetCount(int count) {
  _swallowCount = count;
  DisableScheduler();
  if (IsSwallow()) EnableScheduler();
  ShowCircle(IsSwallow() && !IsGameShowing());
}

/// The spinner exists only while it shows; a hidden one would keep the main loop awake.
void VorlaSwallowLayer::ShowCircle(bool shown) {
  if (!shown) {
    removeIfPresent(_circle);
  } else if (!_circle) {
    _circle = addCentered(CreateCSBNodeWithAnimation("csb_vl_circle.csb", Playback::Loop));
  }
}

void VorlaSwallowLayer::EnableScheduler() {
  _scheduler = keep(G_Scheduler->after(VorlaDefine::RECONNECT_TIME, [this] {
    logWarning("========= OnNetError ==========");
    // After a kick-out the close is not announced, so nothing else would free the input.
    DisableSwallow();
    G_VorlaNetworkMgr->Disconnect();
  }));
}

}  // namespace vorla
