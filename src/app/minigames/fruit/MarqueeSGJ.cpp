#include "app/minigames/fruit/MarqueeSGJ.h"

#include "app/lobby/network/VorlaNetworkMgr.h"
#include "app/lobby/userdata/VorlaAllData.h"
#include "app/lobby/userdata/messages/GameMarqueeData.h"

namespace vorla {
namespace {

/// As high as the hall's ticker is not, and on a phone narrower, with larger letters.
constexpr float HEIGHT = 118;

Marquee::Form FormOf(bool isMobile) {
  if (!isMobile) return {.size = Size{1350, HEIGHT}};
  return {.layout = "csb_vl_marquee_mobile.csb",
          .hornX = 36,
          .fontSize = 48,
          .size = Size{950, HEIGHT}};
}

}  // namespace

MarqueeSGJ::MarqueeSGJ(bool isMobile)
    : Marquee(G_VorlaAllData->GetSGJData().GetNotices(), FormOf(isMobile)) {}

void MarqueeSGJ::OnCreate() {
  G_VorlaNetworkMgr->SendMsg(VorlaCommand::SGJ_MARQUEE);
}

}  // namespace vorla
