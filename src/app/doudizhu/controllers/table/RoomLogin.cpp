/*
 * Applies the server's room login to the table. A login refused over coins only opens an alert
 * that leads back to the lobby. Any other is stored in the shared Table first, then spread over
 * the models, the captions, the look of the mode and the state badge. If a hand is under way, a
 * cover goes up last, and the ContinueGame reply removes it; Table::isCatchingUp() reads that same
 * handle.
 */
#include "app/doudizhu/controllers/table/RoomLogin.h"

#include "app/doudizhu/components/SceneComponents.h"
#include "app/doudizhu/configs/AppConfig.h"
#include "app/doudizhu/controllers/popups/ContinueGameWaitingController.h"
#include "app/doudizhu/controllers/popups/GeneralPurposeAlertController.h"
#include "app/doudizhu/controllers/table/TableLabels.h"
#include "app/doudizhu/helpers/WaysOut.h"
#include "app/doudizhu/models/PlayerDetailModel.h"
#include "app/doudizhu/views/LoadingView.h"
#include "app/lobby/common/view/VorlaCSB.h"
#include "app/lobby/network/VorlaNetworkMgr.h"
#include "engine/action/Actions.h"
#include "engine/core/Text.h"
#include "engine/layout/Layout.h"
#include "engine/render/nodes/Sprite.h"
#include "engine/render/text/Label.h"

namespace vorla::ddz {
namespace {

/// Without the rank below it, the title moves to the middle of the header.
constexpr float LONE_TITLE_DROP = 20;
constexpr Seconds RULES_TIME = 3.3;
constexpr float BADGE_MARGINS = 50;

/// A server may send the whole caption or only the number.
std::string roundCaption(const std::string& round) {
  // "3" becomes "第3局", while a caption that is not a plain number passes unchanged.
  return parseInteger(round) ? "第" + round + "局" : round;
}

}  // namespace

// The title's height is read here, before any mode moves it. Since applyMode() subtracts from this
// stored value, repeated logins do not push the title lower each time.
RoomLogin::RoomLogin(Table& table, TableLabels& labels)
    : _table(table), _labels(labels), _titleY(table.placeOf("fd_title").y) {
  using namespace Events::Network;
  table.onReply(LoginRoomResult, [this](const TableRoomInfo& room) {
    room.noCoin ? handleCoinsNoMatchRoom(room) : handleLoginRoomResult(room);
  });
  table.onReply(ContinueGame, [this] { removeIfPresent(_table.continueGameNode); });
}

void RoomLogin::handleLoginRoomResult(const TableRoomInfo& room) {
  // Must precede the steps below: inMode(), applyMode() and the red envelope rules read the
  // table's copy, not the argument.
  _table.room = room;
  G_PlayerDetailModel->score = room.score;
  _table.me().player.roomid = room.roomId;
  _table.model.roomId = room.roomId;
  _table.model.baseCoins = room.baseCoins;

  _labels.refreshUIMini();
  _labels.setText("fd_innings", roundCaption(room.roomRound));
  _labels.setText("fd_title", room.roomTitle);
  _labels.setText("fd_ranking", room.myRank + "/" + room.roomPlayerNumber);
  if (room.isShowdown) applyMode(*room.isShowdown);
  // A reply without a mode matches no mode in inMode(), so its state description is still shown.
  if (room.roomStateDesc && !_table.inMode(RoomMode::RoomModeUnranked)) {
    showRoomState(*room.roomStateDesc);
  }
  if (room.isContinue) continueGameWaiting();
}

void RoomLogin::handleCoinsNoMatchRoom(const TableRoomInfo& room) {
  LoadingView::hide();
  openPopup<GeneralPurposeAlertController>(
      {.name = GeneralPurposeAlertController::NAME, .topmost = true}, TABLE_TIP_TITLE,
      room.isSmall ? "您的金币不足，无法进入这个房间" : "您的金币太多了，请选择更高级的房间",
      returnToLobby);
}

void RoomLogin::applyMode(RoomMode mode) {
  if (mode == RoomMode::RoomModeNormal) return;
  setVisible({"btnMenu", "fd_tip_menu"}, false);
  // A match keeps the ranking and the title's place, and returns early. The modes after it hide
  // the ranking, so they also lower the title.
  if (mode == RoomMode::RoomModeMatch) {
    setVisible({"Sprite_jj_bisai"}, true);
    return _labels.setText("Label_jj_desc", _table.room.match_desc);
  }

  setVisible({"fd_sprite_paiming", "fd_ranking"}, false);
  _table.layout->find("fd_title")->setY(_titleY - LONE_TITLE_DROP);
  if (mode == RoomMode::RoomModeRedEnvelope) return showRedEnvelopeRoom();
  _table.layout->find<Sprite>("top_sprite_ju")->setPicture("#jushu2_information2_2_ddz.png");
}

void RoomLogin::showRedEnvelopeRoom() {
  setVisible({"btnRedEnvelope", "labelRedEnvelopeDesc"}, true);
  // The rules appear only while the round count is 0, but the envelope state is requested on each
  // such login.
  if (_table.room.cur_round == 0) showRedEnvelopeRules();
  G_VorlaNetworkMgr->SendMsg(VorlaCommand::RED_ENVELOPE_STATE_DDZ);
}

void RoomLogin::showRedEnvelopeRules() {
  const TableRoomInfo& room = _table.room;
  const auto rules = _table.effects->addToScene(
      CreateCSBNodeWithAnimation("ddz/csb/tipredbagddz.csb"), DESIGN_RESOLUTION.center());
  rules->find<Label>("Node_1/AtlasLabel_1")->setText(room.round_time);
  rules->find<Label>("Node_1/AtlasLabel_2")->setText(room.max_round);
  rules->find<Label>("Node_2/AtlasLabel_1")->setText(room.red_number_str);
  rules->find<Label>("Node_2/AtlasLabel_2")->setText(room.red_probability);
  // The node removes itself after the delay, so no handle to it is kept.
  rules->runAction(act::sequence(act::delay(RULES_TIME), act::removeSelf()));
}

void RoomLogin::showRoomState(std::string_view text) {
  // The old badge goes before the text is tested, so an empty description clears the badge instead
  // of leaving an outdated one.
  removeIfPresent(_roomStateBadge);
  if (text.empty()) return;
  _roomStateBadge =
      _table.layout->addChild(loadLayout("table/room_state"), AppConfig::LoadingViewZOrder);
  _roomStateBadge->setPosition(_table.placeOf("playerMiniDetailPlaceholder"));
  const auto label = _roomStateBadge->find<Label>("text");
  const auto background = _roomStateBadge->find("background");
  label->setText(text);
  // The label is measured after its text is set. A label 120 wide gives a background 170 wide, and
  // the height stays the same.
  background->setSize({label->size().width + BADGE_MARGINS, background->size().height});
}

void RoomLogin::continueGameWaiting() {
  _table.model.isContinueGaming = true;
  // A login that arrives while the cover is up keeps it, so there is a single node for
  // ContinueGame to remove.
  if (!_table.continueGameNode) _table.continueGameNode = ContinueGameWaitingController::show();
}

void RoomLogin::setVisible(std::initializer_list<std::string_view> nodes, bool visible) const {
  for (const std::string_view name : nodes) {
    _table.layout->find(name)->setVisible(visible);
  }
}

}  // namespace vorla::ddz
