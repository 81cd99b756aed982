#include "app/lobby/lobby/home/lists/GameEntrance.h"

#include <algorithm>

#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/VorlaEvent.h"
#include "app/lobby/lobby/home/lists/VorlaHallRoomCell.h"
#include "app/lobby/mainmgr/VorlaMainMgr.h"
#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/lobby/mainmgr/module/VorlaModuleDefine.h"
#include "app/lobby/userdata/VorlaAllData.h"
#include "app/lobby/userdata/player/VorlaUserData.h"
#include "engine/core/Log.h"
#include "engine/storage/FileSystem.h"

namespace vorla {
namespace {

constexpr Seconds ENTRY_DELAY = 0.2;

void StartGame(const std::string& mainClass, const std::optional<EnterGameReply>& server) {
  if (auto manager = G_VorlaModuleDefine->GameFactory(mainClass, server)) {
    G_VorlaMainMgr->ChangeManager(std::move(manager));
  } else {
    logWarning("no game has the class path \"{}\"", mainClass);
    ShowGameNotOpen();
  }
}

void PutPackFirst(const GameListEntry& entry) {
  const auto folder = "update/hall_manifest" + entry.resPath;
  if (!isSafeName(folder)) {
    logWarning("the pack folder \"{}\" lies outside the update folder", entry.resPath);
    return;
  }
  G_Files->addSearchPath(G_Files->writablePath(folder), FileSystem::Place::Front);
}

void OfferDesignatedGame(const DesignatedGame& game) {
  const auto enter = [mainClass = game.mainClass] { StartGame(mainClass, std::nullopt); };
  OpenBox(BOX_TYPE::MB_ONE_BUTTON, {.text = game.msg, .onConfirm = enter});
}

}  // namespace

void GameEntrance::OnCreate() {
  _gameLoader = add<GameLoader>(
      GameLoader::Delegate{.OnProgress = [this](int percent) { OnProgress(percent); },
                           .OnSuccess = [this] { OnSuccess(); },
                           .closeDownLoading = [this] { closeDownLoading(); }});
  ReloadHallListView();
  SelectGameLeft();

  AddCustomEvent(*this, VorlaEvent::ENTER_DESIGNATEDGAME, OfferDesignatedGame);
  AddCustomEvent(*this, VorlaEvent::ENTER_GAME,
                 [this](const EnterGameReply& reply) { OnEnterGame(reply); });
}

void GameEntrance::ReloadHallListView() {
  _roomList = G_VorlaAllData->GetUserData().GetGameList();
  _hallListView->removeAllItems();
  for (int index = 1; const auto& entry : _roomList) {
    _hallListView->addItem(create<VorlaHallRoomCell>(index++, entry, _gameLoader, _hallListView));
  }
  const int selected = _hallListView->GetCurSelectedCellIndex();
  _hallListView->SetCurSelectedCellIndex(selected);
  _hallListView->jumpToItem(selected);
}

void GameEntrance::SelectGameLeft() {
  const auto& left = G_VorlaAllData->GetUserData().lastGameType;
  if (!left) return;
  const auto entry = std::ranges::find(_roomList, *left, &GameListEntry::type);
  if (entry == _roomList.end()) return;
  const auto index = static_cast<int>(entry - _roomList.begin());
  _hallListView->SetCurSelectedCellIndex(index);
  _hallListView->jumpToItem(index);
}

void GameEntrance::Choose(int index) const {
  const auto cell = _hallListView->item<VorlaHallRoomCell>(index);
  if (!cell) return;
  if (static_cast<std::size_t>(index) < _roomList.size()) {
    G_VorlaAllData->GetUserData().lastGameType = _roomList[static_cast<std::size_t>(index)].type;
  }
  cell->OnGetButtonClick();
}

std::vector<Handle<VorlaHallRoomCell>> GameEntrance::Cells() const {
  std::vector<Handle<VorlaHallRoomCell>> cells;
  for (const auto& item : _hallListView->items()) {
    cells.push_back(item.as<VorlaHallRoomCell>());
  }
  return cells;
}

void GameEntrance::OnProgress(int percent) const {
  for (const auto& cell : Cells()) {
    cell->OnProgress(percent);
  }
}

void GameEntrance::closeDownLoading() const {
  for (const auto& cell : Cells()) {
    cell->closeDownLoading();
  }
}

void GameEntrance::OnSuccess() const {
  closeDownLoading();
  ShowTips("游戏下载完成，赶紧去体验吧");
}

void GameEntrance::OnEnterGame(const EnterGameReply& reply) {
  const auto entry = std::ranges::find(_roomList, reply.gtype, &GameListEntry::type);
  if (entry == _roomList.end()) return;
  PutPackFirst(*entry);
  const bool hasServer = !reply.ip.empty() && reply.port != 0;
  const auto server = hasServer ? std::optional(reply) : std::nullopt;
  after(ENTRY_DELAY, [mainClass = entry->mainClass, server] { StartGame(mainClass, server); });
}

void ShowGameNotOpen() {
  ShowTips("游戏暂未开放，敬请期待");
}

}  // namespace vorla
