/*
 * Fills the number labels of the panel from the global player model and the table. In a contest it
 * shows the score and the table's baseCoins under a different chip icon; otherwise it shows the
 * player's coins. Nothing here watches the models, so refreshUI() must be called after they
 * change.
 */
#include "app/doudizhu/controllers/aids/PlayerMiniDetailController.h"

#include "app/doudizhu/configs/AppConfig.h"
#include "app/doudizhu/models/PlayerDetailModel.h"
#include "app/doudizhu/models/TableModel.h"
#include "engine/layout/Layout.h"
#include "engine/render/nodes/Sprite.h"
#include "engine/render/text/Label.h"

namespace vorla::ddz {

void PlayerMiniDetailController::OnCreate() {
  addChild(loadLayout("ccb/PlayerMiniDetail"));
  if (_isContest) find<Sprite>("iconChips")->setPicture("jjcledou.png");
  // A starting value until the table calls updateRoomTimes() with another.
  updateRoomTimes(AppConfig::DefaultTimes);
  refreshUI();
}

void PlayerMiniDetailController::updateRoomTimes(std::int64_t times) {
  show("labelTimes", times);
}

void PlayerMiniDetailController::refreshUI() {
  show("labelChips", _isContest ? G_PlayerDetailModel->score : G_PlayerDetailModel->coin);
  if (_isContest) show("labelPoints", _table.baseCoins);
}

void PlayerMiniDetailController::show(std::string_view label, std::int64_t number) {
  find<Label>(label)->setText(std::to_string(number));
}

}  // namespace vorla::ddz
