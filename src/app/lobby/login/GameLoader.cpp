/*
 * Fetches a game's pack in two stages: downLoad asks the server for the pack's configuration, and
 * the answer starts a ResourceUpdate. The state tells which stage is on, so answers and errors
 * that come at another time are ignored. A run ends in one of the delegate's two closing
 * callbacks, unless the node leaves the scene first, which drops the update silently. The
 * delegate's functions are called unchecked, so all three must be set.
 */
#include "app/lobby/login/GameLoader.h"

#include "app/lobby/common/Settings.h"
#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/VorlaEvent.h"
#include "app/lobby/network/VorlaNetworkMgr.h"
#include "app/lobby/userdata/records/player/GamePackConfig.h"
#include "app/views/dialogs/VorlaIswifiTips.h"
#include "engine/scene/Director.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Storage.h"

namespace vorla {
namespace {

constexpr const char* NO_VERSION = "0";

/// The games' names begin so and none of the app's own keys does.
constexpr std::string_view GAME_PREFIX = "tavlo_";

std::string VersionKeyOf(const std::string& gameName) {
  // The name "tavlo_x" is its own key, while "x" is stored under "tavlo_:x".
  return gameName.starts_with(GAME_PREFIX) ? gameName : std::string(GAME_PREFIX) + ':' + gameName;
}

}  // namespace

GameLoader::GameLoader(Delegate delegate) : _delegate(std::move(delegate)) {
  setSize(DESIGN_RESOLUTION);
}

void GameLoader::OnCreate() {
  using namespace VorlaEvent;
  AddCustomEvent(*this, GETNEWGAMECONFIG, [this](const auto& config) { OnPackConfig(config); });
  AddCustomEvent(*this, MSG_ERROR, [this] { OnNoAnswer(); });
  AddCustomEvent(*this, GOLD_NOT_ENOUGH, [this] { OnNoAnswer(); });
  AddCustomEvent(*this, CONNECT_CLOSE, [this] { OnNoAnswer(); });
}

bool GameLoader::GameIsLatestVersion(std::string_view versionFile) {
  // Leading slashes are dropped before the lookup: "//a/b" is looked for as "a/b".
  while (versionFile.starts_with('/')) {
    versionFile.remove_prefix(1);
  }
  return G_Files->exists(versionFile);
}

void GameLoader::downLoad(const std::string& gameName) {
  if (isLoading()) return;
  // Offline the refusal reaches the delegate before downLoad returns.
  if (G_Settings->GLOBAL_ISDANJI) return closeDownLoading();
  _state = State::Asking;
  _gameName = gameName;
  G_VorlaNetworkMgr->SendMsg(
      VorlaCommand::GETNEWGAMECONFIG,
      Json::object({{"oldVersion", G_Storage->getString(VersionKeyOf(gameName), NO_VERSION)},
                    {"gameName", gameName},
                    {"channel", G_Settings->DeviceName()}}));
}

void GameLoader::OnPackConfig(const GamePackConfig& config) {
  if (_state != State::Asking) return;
  if (!config.versionUrl) return closeDownLoading();
  _state = State::Fetching;
  // Kept aside until the update has succeeded, so a failed fetch leaves the stored version alone.
  _newVersion = config.newVersion;

  // A pack is asked for only while it is missing, whatever version was once stored.
  const ResourceUpdate::Source source{.versionUrl = *config.versionUrl,
                                      .syncListUrl = config.fileUrl,
                                      .installedVersion = NO_VERSION,
                                      .gameName = _gameName};
  const ResourceUpdate::Listener listener{
      .foundNewVersion = [this] { OnFoundNewVersion(); },
      .progressed = [this](int percent) { _delegate.OnProgress(percent); },
      .ended = [this](ResourceUpdate::Result result) { OnUpdateEnd(result); }};
  _update.emplace(source, listener);
}

void GameLoader::OnNoAnswer() {
  // Once the fetch has begun, errors on the hall connection no longer end it.
  if (_state == State::Asking) closeDownLoading();
}

void GameLoader::OnFoundNewVersion() {
  if (!VorlaIswifiTips::IsDue()) return _update->startDownload();
  addCentered(create<VorlaIswifiTips>([this] { _update->startDownload(); },
                                      [this] { closeDownLoading(); }));
}

void GameLoader::OnUpdateEnd(ResourceUpdate::Result result) {
  if (result == ResourceUpdate::Result::Failed) return closeDownLoading();
  releaseAssetManager();
  if (_newVersion) G_Storage->setString(VersionKeyOf(_gameName), *_newVersion);
  G_Storage->flush();
  _delegate.OnSuccess();
}

void GameLoader::closeDownLoading() {
  // The state is Idle again before the delegate hears of it, so its callback may call downLoad at
  // once. OnUpdateEnd keeps the same order.
  releaseAssetManager();
  _delegate.closeDownLoading();
}

void GameLoader::releaseAssetManager() {
  _update.reset();
  _state = State::Idle;
}

}  // namespace vorla
