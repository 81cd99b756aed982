/*
 * Takes the module from the wait screen to the table. Showing it starts the connection, unless the
 * game is offline, and _isConnect decides whether the table may open once loading is over. If the
 * first connection fails or takes longer than PATIENCE, the player goes back to the lobby with a
 * tip. Closing the module closes the hub and starts the hall's music again.
 */
#include "app/doudizhu/scenes/VorlaModuleMgrDDZ.h"

#include "app/doudizhu/configs/DoudizhuSettings.h"
#include "app/doudizhu/helpers/WaysOut.h"
#include "app/doudizhu/rpc/RPCProxy.h"
#include "app/doudizhu/scenes/VorlaLoadingLayerDDZ.h"
#include "app/doudizhu/scenes/VorlaModuleLayerDDZ.h"
#include "app/lobby/common/Settings.h"
#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/VorlaEvent.h"
#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/lobby/userdata/VorlaAllData.h"
#include "app/lobby/userdata/player/VorlaUserData.h"
#include "engine/audio/Audio.h"
#include "engine/render/picture/PictureCache.h"

namespace vorla::ddz {

VorlaModuleMgrDDZ::VorlaModuleMgrDDZ(ModuleStart start, ContestRoom roomDetail)
    : VorlaModuleMgr(std::move(start)), _roomDetail(std::move(roomDetail)) {}

void VorlaModuleMgrDDZ::OnShow() {
  _felt = G_Pictures->frame("bg_normal.png");
  AddCustomEvent(*this, VorlaEvent::RED_ENVELOPE_DDZ_EXIT, returnToLobby);
  _isConnect = G_Settings->GLOBAL_ISDANJI;
  if (!_isConnect) connect();
}

void VorlaModuleMgrDDZ::OnClose() {
  G_RPCProxy->close();
  G_Audio->playMusic("vl_bgMusic.mp3");
}

void VorlaModuleMgrDDZ::OwnLoading() {
  ShowModuleLayer(create<VorlaLoadingLayerDDZ>(*this, _roomDetail));
}

void VorlaModuleMgrDDZ::OnLoadingOver() {
  // Without a connection this call changes nothing, and the wait screen stays.
  if (_isConnect) ShowModuleLayer(create<VorlaModuleLayerDDZ>(*this, _roomDetail));
}

void VorlaModuleMgrDDZ::connect() {
  // Listening starts before the connection does, so a status reported while connecting is not
  // missed.
  G_RPCProxy->addEventListener(*this, Events::Network::StatusChange, [this](ConnectionState state) {
    handleNetworkStatusChanged(state);
  });
  // Success does not cancel this timer; giveUpConnecting finds _isConnect set and returns.
  after(PATIENCE, [this] { giveUpConnecting(); });
  G_RPCProxy->connect(G_VorlaAllData->GetUserData().GetDDZIP(), DdzSettings().doudizhuPort);
}

void VorlaModuleMgrDDZ::handleNetworkStatusChanged(ConnectionState state) {
  // Nothing here clears the flag again, so a later StateUnuseable no longer sends the player to
  // the lobby from here.
  if (state == ConnectionState::StateNormal) _isConnect = true;
  if (state == ConnectionState::StateUnuseable) giveUpConnecting();
}

/// Once the first connection has stood, the table looks after its own.
void VorlaModuleMgrDDZ::giveUpConnecting() const {
  if (_isConnect) return;
  returnToLobby();
  ShowTips("连接比赛服务器失败，请稍后再试");
}

}  // namespace vorla::ddz
