/*
 * Runs the start-up screen around a LoadingController, which does the loading and reports by
 * events. The scene answers them with dialogs or with the progress of an upgrade, and stops and
 * restarts the controller around both. After a failure, confirming the dialog fetches the
 * configuration again and cancelling leaves the app. Entering the scene also opens the saved
 * settings and applies the two volumes.
 */
#include "app/doudizhu/standalone/scenes/LoadingScene.h"

#include "app/doudizhu/components/PopupOverlay.h"
#include "app/doudizhu/controllers/popups/CommonYesNoDialogController.h"
#include "app/doudizhu/standalone/ShellApp.h"
#include "app/doudizhu/standalone/ShellSettings.h"
#include "app/doudizhu/standalone/controllers/ErrorConnController.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"

namespace vorla::ddz {
namespace {

using enum LoadingEvent;

constexpr float UPGRADE_VIEW_HEIGHT = 120;
// Stands for the whole of a volume and of the upgrade's ratio alike.
constexpr int FULL_VOLUME = 100;

constexpr PopupOptions DIALOG{.topmost = true};

// Turns a stored percentage into a fraction: 35 gives 0.35. A missing number counts as full
// volume.
double volumeOf(const Json& record, std::string_view member) {
  return static_cast<double>(record[member].number().value_or(FULL_VOLUME)) / FULL_VOLUME;
}

}  // namespace

void LoadingScene::OnCreate() {
  BaseScene::OnCreate();
  showVirtualKeypad();
  enableKeypad();
  addSpriteFrames({"ani-loading.plist", "ui-common.plist"});

  loadingNode = addChild(create<LoadingController>(_argument), -1);
  nodeEventLayer().keep(loadingNode->events.connect(
      [this](LoadingEvent event, const Json& payload) { onLoadingEvent(event, payload); }));

  upgradeController_ = add<UpgradeViewController>();
  upgradeController_->setPosition({DESIGN_RESOLUTION.width / 2, UPGRADE_VIEW_HEIGHT});
  // Hidden until a script upgrade begins.
  upgradeController_->setVisible(false);
}

void LoadingScene::onEnter() {
  auto& storage = G_ShellState->GameStateStorage;
  // Has to exist before the load below. It is placed in the shared state, where it stays after
  // this scene. With nothing saved the record is empty, and both volumes are full.
  storage = std::make_unique<GameState>("storage.txt", G_ShellSettings->MusicVolumeToken);
  const Json GameData = storage->load();
  G_Audio->setMusicVolume(volumeOf(GameData, "musicExp"));
  G_Audio->setEffectsVolume(volumeOf(GameData, "soundeffectExp"));
}

void LoadingScene::onLoadingEvent(LoadingEvent event, const Json& payload) {
  switch (event) {
    case FetchConfFailedEvent: return showNetworkErrorDialog(payload["msg"].text());
    case RegisterDeviceFailedEvent:
    case RegisterPendraFailedEvent:
    case ConnectionFailedEvent:
    case LoginFailedEvent: return showNetworkErrorDialog();
    case ServerMaintenance: return showNetworkErrorDialog(payload["msg"].textOr());
    case UpgradeRequiredEvent: return onUpgradeRequired(payload);
    case UpgradeErrorEvent:
      // Stopped and hidden before the dialog opens, so that only its confirmation starts the
      // loading again.
      loadingNode->stopRunning();
      upgradeController_->setVisible(false);
      return showUpgradeErrorDialog(UpgradeResultViewController::Type::Failed);
    case UpgradeSuccEvent:
      upgradeController_->setVisible(false);
      upgradeController_->updateRatio(FULL_VOLUME);
      // Ends the pause that onUpgradeRequired began for a script upgrade.
      return loadingNode->startRunning();
    case UpgradeInfoEvent: return onUpgradeInfo(payload);
    default: return;
  }
}

// A new binary cannot be taken in from here, so its dialog leads only to the exit. A script
// upgrade pauses the loading and shows its progress from 0. For any other resource nothing is
// stopped.
void LoadingScene::onUpgradeRequired(const Json& payload) {
  const std::string resource = payload["resource"].textOr();
  if (resource == "binary") {
    loadingNode->stopRunning();
    showUpgradeErrorDialog(UpgradeResultViewController::Type::NewBinary);
  } else if (resource == "script") {
    loadingNode->stopRunning();
    upgradeController_->setVisible(true);
    upgradeController_->updateRatio(0);
  }
}

// The id tells what the bytes mean: the total at "start", the figure of a single file otherwise.
// Missing numbers count as 0.
void LoadingScene::onUpgradeInfo(const Json& payload) {
  const std::string id = payload["id"].textOr();
  const std::int64_t bytes = payload["bytes"].integerOr(0);
  if (id == "start")
    upgradeController_->setTotalFilesAndBytes(payload["files"].integerOr(0), bytes);
  if (id == "fileok") upgradeController_->onSingleFileCompleted(bytes);
  if (id == "fileprogress") upgradeController_->onSingleFileProgress(bytes);
}

void LoadingScene::showNetworkErrorDialog(std::optional<std::string> text) {
  // Keeps the controller from going on, and from reporting more failures, behind the dialog.
  loadingNode->stopRunning();
  const auto dialog = popups().createPopup(create<ErrorConnController>(std::move(text)), DIALOG);
  // The dialog itself holds these subscriptions, so they do not outlast it.
  dialog->keep(dialog->ConfirmEvent.connect([this] { loadingNode->fetchConfiguration(true); }));
  dialog->keep(dialog->CancelEvent.connect([] { G_ShellApp->exit(); }));
}

void LoadingScene::showUpgradeErrorDialog(UpgradeResultViewController::Type type) {
  const auto dialog = popups().createPopup(create<UpgradeResultViewController>(type), DIALOG);
  // The dialog hands back the type it was showing: a failed upgrade is tried again from the
  // configuration, a new binary ends the app.
  dialog->keep(dialog->ConfirmEvent.connect([this](UpgradeResultViewController::Type shown) {
    if (shown == UpgradeResultViewController::Type::Failed) {
      loadingNode->fetchConfiguration(true);
    } else {
      G_ShellApp->exit();
    }
  }));
  dialog->keep(dialog->CancelEvent.connect([] { G_ShellApp->exit(); }));
}

// The loading is not stopped while the question is open, and the app exits only if the dialog
// calls back. Without a keypad the key is left unhandled.
bool LoadingScene::onKeypadBack() {
  if (!keypad()) return false;
  popups().createPopup(create<CommonYesNoDialogController>("", "", [this] { onWantExitApp(); }),
                       DIALOG);
  return true;
}

void LoadingScene::onWantExitApp() {
  G_ShellApp->exit();
}

bool LoadingScene::onVoiceInput(std::string_view /*word*/) {
  return false;
}

// VoiceOperator turns this into the commands {"menu": ["菜单", "Menu"]}, unless the keypad's
// receiver has phrases of its own for "menu".
VoiceQuery LoadingScene::onVoiceQuery() {
  return {.keys = {{"menu", {"菜单", "Menu"}}}};
}

}  // namespace vorla::ddz
