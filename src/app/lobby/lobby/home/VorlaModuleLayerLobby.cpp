/*
 * Builds the hall's home screen and switches it between the game list and the contest list. Clicks
 * on a cell pass through AcceptClick to the entrance object of that list, which does the actual
 * opening. List events redraw a list only while its view shows, and view changes can be asked for
 * by event from elsewhere. Each change of view also rebuilds the focus ring between the visible
 * list and the menu row.
 */
#include "app/lobby/lobby/home/VorlaModuleLayerLobby.h"

#include <fmt/core.h>

#include "app/lobby/common/Milestones.h"
#include "app/lobby/common/Settings.h"
#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/VorlaEvent.h"
#include "app/lobby/lobby/home/LobbyOffers.h"
#include "app/lobby/lobby/home/MenuRow.h"
#include "app/lobby/lobby/home/PlayerPanel.h"
#include "app/lobby/lobby/home/VorlaMarquee.h"
#include "app/lobby/lobby/home/lists/ContestEntrance.h"
#include "app/lobby/lobby/home/lists/GameEntrance.h"
#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/lobby/mainmgr/module/VorlaModuleMgr.h"
#include "app/lobby/network/VorlaNetworkMgr.h"
#include "app/lobby/userdata/VorlaAllData.h"
#include "app/lobby/userdata/contest/VorlaRoomData.h"
#include "app/lobby/userdata/player/VorlaTakeTokenAction.h"
#include "app/lobby/userdata/player/VorlaUserData.h"
#include "engine/render/picture/PictureCache.h"
#include "engine/render/text/Label.h"

namespace vorla {
namespace {

void CloseVideoPlayer() {
  CloseBoxOfType(BOX_TYPE::MB_MEDIA_PLAYER);
}

}  // namespace

void VorlaModuleLayerLobby::OnCreate() {
  G_Pictures->addSheet("vl_hall_msgbox.plist");
  _layout = AddLayout("csb_vl_hall.csb");
  _layout->find<Label>("Text_version")->setText("版本号:" + G_Settings->VORLA_VERSION);
  _backMenuButton = _layout->find<Widget>("Button_back_menu");
  _backMenuButton->onClick(OnBackMenuClick);
  // The menu has to exist before CreateLists, which captures it and registers its buttons, and
  // before ShowView, which links the focus ring to it.
  _menu = add<MenuRow>(_layout);
  add<PlayerPanel>(*_layout);
  CreateLists();
  // Both lists must have been created by now, since ShowView sets the visibility of each.
  ShowView(View::Games);

  ListenForLists();
  ListenForOffers(*this, _hallListView);
  AddCustomEvent(*this, VorlaEvent::CLOSE_VIDEO, CloseVideoPlayer);
  AddCustomEvent(*this, VorlaEvent::RETURN_TO_MYSELF, CloseVideoPlayer);

  // The display is reported only on arrival from the login module, so coming back from a game does
  // not count.
  if (_moduleMgr->GetFromModuleType() == MODULE::LOGIN) {
    G_VorlaAllData->GetTakeTokenActiion().ActionDisplayLobby();
  }
  _layout->find("Node_marquee")->add<VorlaMarquee>();
  G_VorlaAllData->GetUserData().SetIsFirstLogin(false);
}

// Offline the screen goes to the contests instead of the games. The back button is hidden last
// because ShowView, called by OpenContestView, has just made it visible.
void VorlaModuleLayerLobby::OnShow() {
  if (!G_Settings->GLOBAL_ISDANJI) return;
  OpenContestView();
  _backMenuButton->setVisible(false);
}

void VorlaModuleLayerLobby::OnClose() {
  // The player is a box of its own, so leaving the lobby has to close it explicitly.
  CloseVideoPlayer();
}

void VorlaModuleLayerLobby::CreateLists() {
  _hallListView = VorlaMyListView::Replace(_layout->find<ListView>("List_games"), Wrap::Stop);
  _hallListView->SetCellClickCallBack([this](int index) { OnHallCellClick(index); });
  _games = add<GameEntrance>(_hallListView);

  _landlordListView = VorlaMyListView::Replace(_layout->find<ListView>("List_rooms"), Wrap::Stop);
  _landlordListView->SetCellClickCallBack([this](int index) { OnLandlordRoomCellClick(index); });
  // Contest notices open the mail through the menu row, so that its new mail mark is cleared as
  // well.
  _contests = add<ContestEntrance>(_landlordListView, [menu = _menu] { menu->OnMailClick(); });

  for (const auto& [list, name] :
       {std::pair{_hallListView, "games"}, {_landlordListView, "rooms"}}) {
    // For the name "games" the marks are Sprite_more_before_games and Sprite_more_after_games; for
    // "rooms" the endings change likewise.
    list->setCentersItems(true);
    list->SetEdgeMarks(_layout->find(fmt::format("Sprite_more_before_{}", name)),
                       _layout->find(fmt::format("Sprite_more_after_{}", name)));
    AddButton(list);
  }
  // Buttons returns only what is offered, so buttons hidden offline are not registered.
  for (const auto& button : _menu->Buttons()) {
    AddButton(button);
  }
}

void VorlaModuleLayerLobby::ListenForLists() {
  AddCustomEvent(*this, VorlaEvent::OPENDDZVIEW, [this] { OpenContestView(); });
  AddCustomEvent(*this, VorlaEvent::OPENHALLVIEW, [this] { ShowView(View::Games); });
  AddCustomEvent(*this, VorlaEvent::ROOM_GAME_LIST, [this] { ReloadGames(); });
  AddCustomEvent(*this, VorlaEvent::GET_ROOM_LIST, [this] { ReloadContests(); });
  AddCustomEvent(*this, VorlaEvent::ADD_ROOM_LIST, [this] { ReloadContests(); });
  AddCustomEvent(*this, VorlaEvent::CLICK_HALL_DDZ, [this] {
    // Chooses the first game as if its cell had been picked, and does nothing while the contests
    // show.
    if (_view == View::Games) _games->Choose(0);
  });
}

// Records the view before anything else, as the reload methods and the Back key decide by it. The
// icon and the back button belong to the contests only.
void VorlaModuleLayerLobby::ShowView(View view) {
  _view = view;
  const bool contests = view == View::Contests;
  _hallListView->setVisible(!contests);
  _landlordListView->setVisible(contests);
  _layout->find("Sprite_ddz_icon")->setVisible(contests);
  _backMenuButton->setVisible(contests);
  // Both lists refresh their marks, the hidden one included, and only after the visibility has
  // been set.
  _hallListView->ShowEdgeMarks();
  _landlordListView->ShowEdgeMarks();
  SetFocusRing(contests ? _landlordListView : _hallListView);
}

void VorlaModuleLayerLobby::OpenContestView() {
  // The view changes before the request goes out, so the answer finds the contests showing and
  // passes the check in ReloadContests.
  ShowView(View::Contests);
  G_VorlaNetworkMgr->SendMsg(VorlaCommand::GET_ROOM_LIST);
}

void VorlaModuleLayerLobby::ReloadGames() {
  if (_view == View::Games) _games->ReloadHallListView();
}

// Room events that come while the games show are dropped here; OpenContestView asks for the list
// afresh.
void VorlaModuleLayerLobby::ReloadContests() {
  if (_view == View::Contests) _contests->ReloadLandlordRoomListView();
}

// Up and Down both lead from the list to the menu's entry button, and from a menu button back to
// the list. Only the given list is linked, so this must run again whenever the other one is shown.
void VorlaModuleLayerLobby::SetFocusRing(const Handle<VorlaMyListView>& list) {
  SetNeighbours(list, {.up = _menu->EntryButton(), .down = _menu->EntryButton()});
  for (const auto& button : _menu->Buttons()) {
    SetNeighbours(button, {.up = list, .down = list});
  }
  LinkRow(_menu->Buttons(), Wrap::Around);
  Focus(list);
}

void VorlaModuleLayerLobby::OnHighlightButton(const Handle<Widget>& control) {
  _menu->Highlight(control);
}

void VorlaModuleLayerLobby::OnSelectButton(const Handle<Widget>& control) {
  VorlaModuleLayer::OnSelectButton(control);
  // Controls from outside the row, such as the lists, come through here too; ReportConfirm finds
  // no item for them and does nothing.
  _menu->ReportConfirm(control);
}

// From the contests Back returns to the games; only from the games does it close the layer.
void VorlaModuleLayerLobby::OnKeypadBack() {
  if (_view == View::Contests) {
    OnBackMenuClick();
  } else {
    Close();
  }
}

// Being static, this cannot call ShowView, so it dispatches the event that ListenForLists answers
// with the games view.
void VorlaModuleLayerLobby::OnBackMenuClick() {
  DispatchCustomEvent(VorlaEvent::OPENHALLVIEW);
}

void VorlaModuleLayerLobby::OnHallCellClick(int index) {
  if (AcceptClick(_hallListView, index, "vl_hall_room_click_to_game_newbee")) _games->Choose(index);
}

void VorlaModuleLayerLobby::OnLandlordRoomCellClick(int index) {
  if (AcceptClick(_landlordListView, index, "vl_hall_room_select_newbee")) _contests->Choose(index);
}

// An index without an item is refused before anything changes, so the entrances get only an index
// that has a cell. An accepted click marks the list's milestone and moves the focus to the list.
bool VorlaModuleLayerLobby::AcceptClick(const Handle<VorlaMyListView>& list, int index,
                                        std::string_view firstClickKey) {
  if (!list->item(index)) return false;
  MarkReached(firstClickKey);
  Focus(list);
  return true;
}

}  // namespace vorla
