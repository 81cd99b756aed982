#pragma once

#include <vector>

#include "app/lobby/common/view/VorlaMyListView.h"
#include "app/lobby/login/GameLoader.h"
#include "app/lobby/userdata/records/player/GameListEntry.h"

namespace vorla {

class VorlaHallRoomCell;

/// Fills the lobby's game list, and leads from it to a game: through the download of its pack and
/// the server's leave to its module.
class GameEntrance : public Node {
public:
  explicit GameEntrance(Handle<VorlaMyListView> list) : _hallListView(std::move(list)) {}

  void ReloadHallListView();

  /// Does what a click on that cell does, if there is one.
  void Choose(int index) const;

protected:
  void OnCreate() override;

private:
  /// Puts the selection back on the card of the game that the player came back from.
  void SelectGameLeft();
  std::vector<Handle<VorlaHallRoomCell>> Cells() const;
  void OnProgress(int percent) const;
  void closeDownLoading() const;
  void OnSuccess() const;
  void OnEnterGame(const EnterGameReply& reply);

  Handle<VorlaMyListView> _hallListView;
  Handle<GameLoader> _gameLoader;
  std::vector<GameListEntry> _roomList;
};

/// Also for a game that the server lists and this build does not have.
void ShowGameNotOpen();

}  // namespace vorla
