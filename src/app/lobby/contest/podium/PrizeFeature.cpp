/*
 * Enters the prize boxes in the registry, whose global pointer must be set by then. Callers
 * afterwards need only the box type.
 */
#include "app/lobby/contest/podium/PrizeFeature.h"

#include "app/lobby/contest/bag/VorlaMsgBoxBag.h"
#include "app/lobby/contest/podium/VorlaMsgBoxPodium.h"
#include "app/lobby/contest/podium/claim/ClaimForm.h"
#include "app/lobby/contest/podium/claim/VorlaMsgBoxBindingTips.h"
#include "app/lobby/contest/podium/claim/VorlaMsgBoxWechatCode.h"
#include "app/lobby/contest/podium/claim/VorlaMsgBoxWechatExplain.h"
#include "app/lobby/mainmgr/box/BoxType.h"
#include "app/lobby/mainmgr/box/VorlaMsgBoxDefine.h"

namespace vorla {

void RegisterPrizes() {
  using namespace BOX_TYPE;
  VorlaMsgBoxDefine& boxes = *G_VorlaMsgBoxDefine;

  boxes.Register<VorlaMsgBoxPodium>(MB_PODIUM);
  boxes.Register<VorlaMsgBoxBag>(MB_BAG);

  // A cell of the bag opens MB_PHONE with an id, a caption and Source::Bag, so the class
  // registered here has to accept those arguments.
  boxes.Register<VorlaMsgBoxPhonePodium>(MB_PHONE);
  boxes.Register<VorlaMsgBoxPodiumKind>(MB_PODIUM_KIND);
  boxes.Register<VorlaMsgBoxWechatPodium>(MB_WECHAT);

  boxes.Register<VorlaMsgBoxBindingTips>(MB_RED_BINDING_TIPS);
  boxes.Register<VorlaMsgBoxWechatExplain>(MB_WECHAT_EXPLAIN);
  boxes.Register<VorlaMsgBoxWechatCode>(MB_WECHAT_CODE);
}

}  // namespace vorla
