#pragma once

#include "app/lobby/lobby/home/lists/MirroredCardCell.h"
#include "app/lobby/userdata/records/player/GameListEntry.h"

namespace vorla {

class GameLoader;
class ListView;

/// One game of the lobby's list, and the way into it.
class VorlaHallRoomCell : public MirroredCardCell {
public:
  VorlaHallRoomCell(int index, GameListEntry entry, Handle<GameLoader> loader,
                    Handle<ListView> list);

  const GameListEntry& GetRoomDetail() const { return _entry; }

  void OnGetButtonClick();
  void enterGame();

  /// Every cell hears these; only the one that started the download shows it.
  void OnProgress(int percent);
  void closeDownLoading();

protected:
  void OnCreate() override;
  void LoadWebPictures() override;

private:
  void AskToReturnTo(const DesignatedGame& game) const;
  void EnterPack();
  void ShowProgress(int percent);

  GameListEntry _entry;
  Handle<GameLoader> _loader;
  Handle<ListView> _list;
  bool _downloading = false;
};

}  // namespace vorla
