#include "app/lobby/lobby/home/lists/VorlaHallRoomCell.h"

#include <fmt/format.h>

#include "app/lobby/common/Settings.h"
#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/VorlaEvent.h"
#include "app/lobby/lobby/home/lists/GameEntrance.h"
#include "app/lobby/login/GameLoader.h"
#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/lobby/mainmgr/module/VorlaGames.h"
#include "app/lobby/network/VorlaNetworkMgr.h"
#include "app/lobby/userdata/VorlaAllData.h"
#include "app/lobby/userdata/player/VorlaUserData.h"
#include "engine/net/Url.h"
#include "engine/render/nodes/ProgressBar.h"
#include "engine/render/nodes/Sprite.h"
#include "engine/render/picture/PictureCache.h"
#include "engine/render/text/Label.h"
#include "engine/widget/ListView.h"

namespace vorla {
namespace {

constexpr std::string_view CONTEST_ROOMS_CLASS = "1";
constexpr int COMPLETE = 100;

bool IsClassPath(std::string_view mainClass) {
  return !mainClass.empty() && !parseNumber(mainClass);
}

/// Offline there is neither a pack to fetch nor a server to play on.
bool IsOpen(const GameListEntry& entry) {
  return entry.isplay && (!G_Settings->GLOBAL_ISDANJI || entry.mainClass == CONTEST_ROOMS_CLASS);
}

/// What shows until the server's own card has come.
std::string BuiltInCard(const GameListEntry& entry) {
  const auto key = G_VorlaGames->CardByClass(entry.mainClass).value_or(entry.gameName);
  auto picture = fmt::format("vl_hall_game_{}.png", key);
  return G_Pictures->has(picture) ? picture : "vl_hall_game_other.png";
}

void OpenMiniGame(BoxKey<> box) {
  if (G_VorlaMsgBoxDefine->IsRegistered(box)) {
    OpenBox(box);
  } else {
    ShowGameNotOpen();
  }
}

void EnterListedGame(const ListView& list, const std::string& mainClass) {
  for (int index = 0; index < list.itemCount(); ++index) {
    const auto cell = list.item<VorlaHallRoomCell>(index);
    if (cell->GetRoomDetail().mainClass == mainClass) return cell->enterGame();
  }
}

}  // namespace

VorlaHallRoomCell::VorlaHallRoomCell(int index, GameListEntry entry, Handle<GameLoader> loader,
                                     Handle<ListView> list)
    : MirroredCardCell(index, {.layout = "csb_vl_hall_room.csb",
                               .size = {402, 750},
                               .cardRaise = 119,
                               .mirrorRaise = 507}),
      _entry(std::move(entry)),
      _loader(std::move(loader)),
      _list(std::move(list)) {}

void VorlaHallRoomCell::OnCreate() {
  SetPicture("Sprite_cell_bg", BuiltInCard(_entry));
  SetText("Text_name", _entry.name);
  Show("Sprite_hot", _entry.hot);
  Show("Sprite_not_opened", !IsOpen(_entry));
  LoadWebPictures();
}

void VorlaHallRoomCell::LoadWebPictures() {
  if (!isWebAddress(_entry.hall_icon)) return;
  // The server's card has the name on it.
  const auto hideName = [this] { Show("Text_name", false); };
  for (const auto& copy : Copies()) {
    copy->find<Sprite>("Sprite_cell_bg")->setWebPicture(_entry.hall_icon, hideName);
  }
}

void VorlaHallRoomCell::OnGetButtonClick() {
  const auto& designated = G_VorlaAllData->GetUserData().designatedgame;
  if (!IsOpen(_entry)) {
    ShowGameNotOpen();
  } else if (!_entry.isdownload.empty()) {
    ShowTips(_entry.isdownload);
  } else if (designated && designated->mainClass != _entry.mainClass) {
    AskToReturnTo(*designated);
  } else {
    enterGame();
  }
}

void VorlaHallRoomCell::AskToReturnTo(const DesignatedGame& game) const {
  // The list may be rebuilt, and this cell gone, before the player answers.
  const auto goBack = [list = _list, mainClass = game.mainClass] {
    EnterListedGame(*list, mainClass);
  };
  OpenBox(BOX_TYPE::MB_TWO_BUTTON, {.text = game.msg, .onLeft = goBack});
}

void VorlaHallRoomCell::enterGame() {
  G_VorlaAllData->GetUserData().designatedgame.reset();
  if (_loader->isLoading()) {
    ShowTips("您有游戏正在下载中，请下载完成后再尝试");
  } else if (IsClassPath(_entry.mainClass)) {
    EnterPack();
  } else if (_entry.mainClass == CONTEST_ROOMS_CLASS) {
    DispatchCustomEvent(VorlaEvent::OPENDDZVIEW);
  } else if (const auto box = G_VorlaGames->BoxByClass(_entry.mainClass)) {
    OpenMiniGame(*box);
  }
}

void VorlaHallRoomCell::EnterPack() {
  if (!_loader->GameIsLatestVersion(_entry.versionFile)) {
    // Before the call, which may give up at once.
    ShowProgress(0);
    _loader->downLoad(_entry.gameName);
  } else if (const auto box = G_VorlaGames->BoxByType(_entry.type)) {
    OpenMiniGame(*box);
  } else {
    G_VorlaNetworkMgr->SendMsg(VorlaCommand::ENTER_GAME, Json::object({{"gtype", _entry.type}}));
  }
}

void VorlaHallRoomCell::OnProgress(int percent) {
  if (_downloading) ShowProgress(percent);
}

void VorlaHallRoomCell::closeDownLoading() {
  _downloading = false;
  Card().find("Sprite_downloading")->setVisible(false);
}

void VorlaHallRoomCell::ShowProgress(int percent) {
  _downloading = percent < COMPLETE;
  Card().find("Sprite_downloading")->setVisible(_downloading);
  Card().find<ProgressBar>("Progress_download")->setPercent(static_cast<float>(percent));
  Card().find<Label>("Text_download")->setText(fmt::format("{}%", percent));
}

}  // namespace vorla
