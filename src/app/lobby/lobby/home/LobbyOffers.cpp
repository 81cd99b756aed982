/*
 * Turns offer events into boxes over the lobby. ListenForOffers registers the handlers on the
 * lobby node, and where an event carries an offer, the handler passes it on to the box. The
 * newcomer gifts also receive the game list.
 */
#include "app/lobby/lobby/home/LobbyOffers.h"

#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/VorlaEvent.h"
#include "app/lobby/lobby/gifts/VorlaRedEnvelopeAni.h"
#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/lobby/mainmgr/module/VorlaGames.h"
#include "app/lobby/userdata/records/rewards/ActivityEntry.h"

namespace vorla {
namespace {

/// Over a game that is played with the device held upright.
constexpr float UPRIGHT_ROTATION = -90;

// The list can be empty, and then a plain notice opens instead of the activity box.
void ShowActivities(const std::vector<ActivityEntry>& running) {
  if (!running.empty()) {
    OpenBox(BOX_TYPE::MB_ACTIVITY_TYPE, running);
    return;
  }
  const auto notice = OpenBox(BOX_TYPE::MB_ONE_BUTTON, {.text = "活动暂未开放，敬请期待！"});
  // The notice is turned a quarter only while one of the upright games' boxes shows; elsewhere it
  // keeps its normal angle.
  if (ShowsAnyOf(G_VorlaGames->UprightGameBoxes())) notice->setRotation(UPRIGHT_ROTATION);
}

// Event and box share the type Offer, so pairing an event with a box for another payload does not
// compile. The key is captured by value because the handler outlives this call.
template <class Offer>
void OpenOn(Node& lobby, EventKey<Offer> event, BoxKey<Offer> box) {
  AddCustomEvent(lobby, event, [box](const Offer& offer) { OpenBox(box, offer); });
}

}  // namespace

void ListenForOffers(Node& lobby, const Handle<VorlaMyListView>& gameList) {
  OpenOn(lobby, VorlaEvent::LUCKY_GIFT, BOX_TYPE::MB_LUCKY_GIFT);
  OpenOn(lobby, VorlaEvent::ROTARY_TABLE, BOX_TYPE::MB_ROTARY_TABLE);
  OpenOn(lobby, VorlaEvent::FIRST_GIFT_BUY, BOX_TYPE::MB_FIRST_GIFT_BUY);
  AddCustomEvent(lobby, VorlaEvent::GET_ACTIVITY_TYPE, ShowActivities);
  AddCustomEvent(lobby, VorlaEvent::GOLD_NOT_ENOUGH, [] { OpenBox(BOX_TYPE::MB_GOLD_NOT_ENOUGH); });
  AddCustomEvent(lobby, VorlaEvent::PUSH_NOVICE_GIFT,
                 [gameList] { OpenBox(BOX_TYPE::MB_FIRST_GIFT, gameList); });
  AddCustomEvent(lobby, VorlaEvent::NOVICE_GIFT, [gameList](const NoviceGift& gift) {
    OpenBox(BOX_TYPE::MB_NOVICE_GIFT, gift, gameList);
  });
  // The amount is optional and is passed on as it comes, even when there is none.
  AddCustomEvent(lobby, VorlaEvent::GET_RED_ENVELOPE_SUCCESS, [](std::optional<double> number) {
    MsgBoxMgr().add<VorlaRedEnvelopeAni>(number);
  });
}

}  // namespace vorla
