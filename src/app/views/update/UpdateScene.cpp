#include "app/views/update/UpdateScene.h"

#include "app/lobby/common/KeyName.h"
#include "app/lobby/common/OfflineMode.h"
#include "app/lobby/common/Quit.h"
#include "app/lobby/common/Settings.h"
#include "app/lobby/common/view/VorlaCSB.h"
#include "app/views/MyApp.h"
#include "app/views/update/ResourceVersion.h"
#include "app/views/update/UpdateModuleZip.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/render/nodes/ProgressBar.h"
#include "engine/render/text/Label.h"
#include "engine/storage/Storage.h"
#include "host/Host.h"

namespace vorla {
namespace {

constexpr int COMPLETE = 100;
constexpr int FULL_VOLUME = 100;
constexpr const char* PROGRESS_TEXT = "load_percent";
constexpr const char* BACK_NOTICE = "Text_backnotice";

double StoredVolume(std::string_view key) {
  return static_cast<double>(G_Storage->getInteger(key, FULL_VOLUME)) / FULL_VOLUME;
}

}  // namespace

void UpdateScene::onEnter() {
  const auto released = [this](KeyCode code) {
    if (KeypadEventCodeConvert(code) == KeyName::Back) OnBackReleased();
  };
  onKey({.released = released}, KEYPAD_PRIORITY);

  RefreshOfflineMode();
  BuildScreen();
  G_Host->analytics().event("download");
  G_Audio->setMusicVolume(StoredVolume("bg_music_volume"));
  G_Audio->setEffectsVolume(StoredVolume("bg_effect_volume"));

  if (G_Settings->GLOBAL_ISDANJI) return OnSuccess();
  addCentered(create<UpdateModuleZip>(UpdateDelegate{
      .OnProgress = [this](int percent, const std::string& text) { OnProgress(percent, text); },
      .OnSuccess = [this] { OnSuccess(); },
      .OnError = [this](const std::string& text) { OnError(text); }}));
}

void UpdateScene::BuildScreen() {
  addCentered(CreateCSBNodeWithAnimation("csb_vl_loading_bg.csb", Playback::Loop));
  addCentered(CreateCSBNodeWithAnimation("csb_vl_downloading.csb"));
  find<Label>("Text_version")->setText("版本号:" + G_Settings->VORLA_VERSION);
}

void UpdateScene::OnProgress(int percent, const std::string& text) const {
  find<ProgressBar>("Sprite_loading_bar")->setPercent(static_cast<float>(percent));
  find<Label>(PROGRESS_TEXT)->setText(text);
}

void UpdateScene::OnSuccess() const {
  G_Host->analytics().event("download_success");
  if (!G_Settings->GLOBAL_ISDANJI) G_Settings->VORLA_VERSION = InstalledResourceVersion();
  OnProgress(COMPLETE, "加载成功");
  app->run();
}

void UpdateScene::OnError(const std::string& text) {
  logWarning("update: {}", text);
  G_Host->analytics().event("download_failed");
  find<Label>(PROGRESS_TEXT)->setText("联网失败，请检查网络");
  _backEnds = true;
  find<Label>(BACK_NOTICE)->setText("按返回键退出");
  find(BACK_NOTICE)->setVisible(true);
}

void UpdateScene::OnBackReleased() {
  if (std::exchange(_backEnds, true)) {
    G_Host->analytics().event("download_back2");
    StartQuitSequence(*this);
  } else {
    find(BACK_NOTICE)->setVisible(true);
    G_Host->analytics().event("download_back");
  }
}

}  // namespace vorla
