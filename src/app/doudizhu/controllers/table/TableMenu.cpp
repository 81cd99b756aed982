/*
 * Wires the table's menu, shop and red envelope buttons and runs the ways out of the table. The
 * back key and the loading cover both end in handleDisplayQuit, and a confirmed quit goes through
 * onWantExitRoom, which informs the server and then returns to the lobby. The menu key asks for
 * the hall's ranking unless setMenuHandler has put another action in its place. Deals and turn
 * changes refresh _lastMove, by which the back key decides whether a red envelope game is still
 * running.
 */
#include "app/doudizhu/controllers/table/TableMenu.h"

#include "app/doudizhu/components/SceneComponents.h"
#include "app/doudizhu/configs/AppConfig.h"
#include "app/doudizhu/controllers/popups/CommonYesNoDialogController.h"
#include "app/doudizhu/controllers/popups/GeneralPurposeAlertController.h"
#include "app/doudizhu/helpers/WaysOut.h"
#include "app/doudizhu/services/GameRPCService.h"
#include "app/doudizhu/views/LoadingView.h"
#include "app/lobby/common/Milestones.h"
#include "app/lobby/common/Settings.h"
#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/lobby/network/VorlaNetworkMgr.h"
#include "app/lobby/userdata/VorlaAllData.h"
#include "app/lobby/userdata/contest/VorlaRoomData.h"
#include "engine/widget/Widget.h"

namespace vorla::ddz {
namespace {

constexpr std::string_view MENU_KNOWN_KEY = "tip_menu";
constexpr std::string_view QUIT_QUESTION =
    "您确定退出比赛吗？\n退出比赛视为放弃本场比赛奖励，\n您可以继续报名下一场比赛";

/// Far longer than any turn. A game that stands still for this long has ended unheard.
constexpr Seconds LONGEST_STANDSTILL = 90;

}  // namespace

TableMenu::TableMenu(Table& table) : _table(table) {
  const Node& layout = *table.layout;
  layout.find<Widget>("btnMenu")->onClick([this] { onKeypadMenu(); });
  layout.find<Widget>("btnAddGold")->onClick([] { OpenBox(BOX_TYPE::MB_SHOP); });
  layout.find<Widget>("btnRedEnvelope")->onClick([] {
    G_VorlaNetworkMgr->SendMsg(VorlaCommand::GET_RED_ENVELOPE_DDZ);
  });

  const bool tv = G_Settings->IsTv();
  layout.find("btnAddGold")->setVisible(!tv);
  layout.find("fd_tip_menu")->setVisible(tv && !HasReached(MENU_KNOWN_KEY));

  // The clock value is first set when the menu is built, so a new table counts as under way even
  // before a deal arrives.
  const auto noteMove = [this] { _lastMove = G_Clock->elapsed(); };
  // The hall's ranking is for ordinary rooms only; a menu of the table's own is for every room.
  table.onReply(Events::Network::LoginRoomResult, [this] {
    if (_openMenu) _table.layout->find("btnMenu")->setVisible(true);
  });
  table.onReply(Events::Network::DispatchCard, noteMove);
  table.onReply(Events::Network::SendCardTurn, noteMove);
}

void TableMenu::onKeypadBack() {
  // With the last move at 100 s, a press at 189 s is refused in a red envelope room, because 89 is
  // below 90. From 190 s on, the quit question opens.
  const bool isUnderWay = G_Clock->elapsed() - _lastMove < LONGEST_STANDSTILL;
  if (_table.inMode(RoomMode::RoomModeRedEnvelope) && isUnderWay) {
    ShowTips("比赛中，牌局结束才能退出");
  } else {
    handleDisplayQuit();
  }
}

void TableMenu::onKeypadMenu() {
  // The table's own menu wins in every room mode. Without it the key does nothing outside normal
  // rooms.
  if (_openMenu) return _openMenu();
  if (!_table.inMode(RoomMode::RoomModeNormal)) return;
  const RoomId room = G_VorlaAllData->GetRoomData().GetCurrRoomId();
  G_VorlaNetworkMgr->SendMsg(VorlaCommand::GAME_RANK, Json::object({{"roomId", room}}));
  _table.layout->find("fd_tip_menu")->setVisible(false);
  // The constructor looks for this mark, so the tip is not shown again at a later table.
  MarkReached(MENU_KNOWN_KEY);
}

void TableMenu::setMenuHandler(std::function<void()> open) {
  _openMenu = std::move(open);
  // The tip goes without the mark being set, since the player has not yet used the key.
  _table.layout->find("fd_tip_menu")->setVisible(false);
}

void TableMenu::handleDisplayChangetable() {
  LoadingView::show();
  // The cover comes down after this wait even if no seat is found; a seating takes it down
  // earlier, in Seating::onGameReady.
  _table.layout->after(LoadingView::PATIENCE, [] { LoadingView::hide(); });
  Table::send(GameRPCService::ChangeTable());
}

void TableMenu::showLoadingCover() {
  coverFor(LoadingView::PATIENCE);
}

void TableMenu::coverFor(Seconds patience) {
  // Runs when the player declines to quit. The cover was hidden for the question, so it comes
  // back, but not if the table has moved on from waiting in the meantime.
  const auto restore = [this] {
    const TableState state = _table.model.getState();
    if (state == TableState::prepare || state == TableState::joined) coverFor(0);
  };
  const auto askToQuit = [this, restore] {
    LoadingView::hide();
    handleDisplayQuit(restore);
  };
  LoadingView::show(askToQuit, patience);
}

void TableMenu::handleDisplayQuit(std::function<void()> onCancel) {
  // The room's own text takes precedence; the general question stands in when that text is empty.
  const std::string_view own = _table.room.escape_desc;
  openPopup<CommonYesNoDialogController>({.topmost = true}, TABLE_TIP_TITLE,
                                         own.empty() ? QUIT_QUESTION : own, onWantExitRoom,
                                         std::move(onCancel));
}

// Static, so the dialog can keep it as a callback without holding a pointer to this menu.
void TableMenu::onWantExitRoom() {
  // A table without the hall gives the contest up to its own server.
  if (hasWayOut()) {
    Table::send(GameRPCService::giveUpContest(AppConfig::ModelId::contest));
    // Returning here keeps the hall's escape command from being sent as well.
    return returnToLobby();
  }
  G_VorlaNetworkMgr->SendMsg(VorlaCommand::ESCAPE_FROM_DDZ);
  // Online, the hall's answer ends the sign-up; offline none comes.
  if (G_Settings->GLOBAL_ISDANJI) G_VorlaAllData->GetRoomData().SetCurrRoomId(0);
  returnToLobby();
}

}  // namespace vorla::ddz
