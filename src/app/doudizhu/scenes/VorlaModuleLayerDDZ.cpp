/*
 * Chooses the player's way to the table and then puts the table on the scene. OnShow opens the
 * waiting box, starts the countdown or goes straight on, and each way leads to StartCallFun. That
 * fills the global player model before it adds the poker scene, which starts with placeholder
 * figures.
 */
#include "app/doudizhu/scenes/VorlaModuleLayerDDZ.h"

#include "app/doudizhu/models/PlayerDetailModel.h"
#include "app/doudizhu/scenes/PokerScene.h"
#include "app/doudizhu/scenes/VorlaCountDownDDZ.h"
#include "app/doudizhu/scenes/VorlaMsgBoxLoadingDDZ.h"
#include "app/lobby/common/Settings.h"
#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/lobby/userdata/VorlaAllData.h"
#include "app/lobby/userdata/player/VorlaUserData.h"
#include "engine/core/Text.h"
#include "host/Host.h"

namespace vorla::ddz {
namespace {

/// Stands for every figure of the room until the room login brings the real ones.
constexpr int PLACEHOLDER = 15;

PlayerDetailModel playerOf(const UserInfo& user) {
  PlayerDetailModel player;
  // An id that does not parse as an integer becomes uid 0.
  player.uid = parseInteger(user.id).value_or(0);
  player.nickname = player.nickname2 = user.nickname;
  player.gender = genderOf(user.sex);
  player.picture = user.picture;
  player.picture2 = "16";
  return player;
}

}  // namespace

VorlaModuleLayerDDZ::VorlaModuleLayerDDZ(VorlaModuleMgr& moduleMgr, ContestRoom roomDetail)
    : VorlaModuleLayer(moduleMgr), _roomDetail(std::move(roomDetail)) {}

void VorlaModuleLayerDDZ::OnShow() {
  G_Host->analytics().event("ddz");
  // Offline, the given room is replaced by a default one with round number 1, the value that the
  // countdown's test below looks for.
  if (G_Settings->GLOBAL_ISDANJI) _roomDetail = {.curr_round_number = 1};

  // The box or the countdown may run this after the layer has gone; the handle is then empty and
  // nothing happens.
  const auto start = [layer = Handle(*this)] {
    if (layer) layer->StartCallFun();
  };
  const bool isRedEnvelope = _roomDetail.enroll_type == ContestKind::RedEnvelopeContest;
  // A red-envelope contest waits in the box unless it is entered automatically, whatever its
  // round. Any other contest gets the countdown in round 1 and goes straight to the table in round
  // 2.
  if (isRedEnvelope && !_roomDetail.is_auto_enter) {
    OpenBox(MB_LOADING_DDZ, start);
  } else if (!isRedEnvelope && _roomDetail.curr_round_number == 1) {
    addCentered(create<VorlaCountDownDDZ>(start));
  } else {
    StartCallFun();
  }
}

void VorlaModuleLayerDDZ::StartCallFun() {
  *G_PlayerDetailModel = playerOf(G_VorlaAllData->GetUserData().GetUserInfo());
  add<PokerScene>(TableProperties{.baseCoins = PLACEHOLDER,
                                  .limitCoins = PLACEHOLDER,
                                  .rake = PLACEHOLDER,
                                  .rateMax = PLACEHOLDER,
                                  .originalTimes = PLACEHOLDER,
                                  .accumulatedTimes = PLACEHOLDER},
                  PokerScene::Kind::Contest);
}

}  // namespace vorla::ddz
