#pragma once

#include "app/lobby/mainmgr/module/VorlaModuleLayer.h"

namespace vorla {

class ContestEntrance;
class GameEntrance;
class MenuRow;

/// The hall's home screen. It shows either the games or the Doudizhu contest rooms, between the
/// player's panel and the menu row, and keeps the focus ring of the three.
class VorlaModuleLayerLobby : public VorlaModuleLayer {
public:
  using VorlaModuleLayer::VorlaModuleLayer;

protected:
  void OnCreate() override;
  void OnShow() override;
  void OnClose() override;
  void OnHighlightButton(const Handle<Widget>& control) override;
  void OnSelectButton(const Handle<Widget>& control) override;
  void OnKeypadBack() override;

private:
  enum class View { Games, Contests };

  void CreateLists();
  void ListenForLists();
  void ShowView(View view);
  void OpenContestView();
  void ReloadGames();
  void ReloadContests();
  void SetFocusRing(const Handle<VorlaMyListView>& list);

  void OnHallCellClick(int index);
  void OnLandlordRoomCellClick(int index);
  bool AcceptClick(const Handle<VorlaMyListView>& list, int index, std::string_view firstClickKey);
  static void OnBackMenuClick();

  Handle<Node> _layout;
  Handle<VorlaMyListView> _hallListView;
  Handle<VorlaMyListView> _landlordListView;
  Handle<Widget> _backMenuButton;
  Handle<MenuRow> _menu;
  Handle<GameEntrance> _games;
  Handle<ContestEntrance> _contests;
  View _view = View::Games;
};

}  // namespace vorla
