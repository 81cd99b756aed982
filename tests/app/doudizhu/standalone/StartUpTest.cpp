#include "app/doudizhu/controllers/popups/CommonYesNoDialogController.h"
#include "app/doudizhu/standalone/ShellApp.h"
#include "app/doudizhu/standalone/controllers/ErrorConnController.h"
#include "app/doudizhu/standalone/controllers/SetController.h"
#include "app/doudizhu/standalone/scenes/GameState.h"
#include "app/doudizhu/standalone/scenes/HallScene.h"
#include "app/doudizhu/standalone/scenes/HovrinSplashScene.h"
#include "app/doudizhu/standalone/scenes/LoadingScene.h"
#include "engine/audio/Audio.h"
#include "engine/render/nodes/Sprite.h"
#include "engine/storage/FileSystem.h"
#include "support/Shell.h"

namespace vorla::test {
namespace {

using namespace ddz;
using testing::SizeIs;

template <class T>
Handle<T> onScene() {
  return G_Director->runningScene().as<T>();
}

template <class T>
std::size_t count() {
  return allShowing<T>().size();
}

using StartUp = ShellTest;
VORLA_ON_BOTH_DEVICES(StartUp);

TEST_P(StartUp, TheSplashShowsItsTwoPicturesAndThenLoads) {
  web.stall("/clientConfig/host.php");
  show<HovrinSplashScene>();
  picture("shell-splash");
  advance(1.7);
  const auto sprites = [] {
    std::vector<std::string> pictures;
    for (const auto& sprite : allShowing<Sprite>())
      pictures.push_back(sprite->picture());
    return pictures;
  };
  EXPECT_THAT(sprites(), testing::Contains(testing::HasSubstr("hovrin_splash1")));
  advance(0.2);
  EXPECT_THAT(sprites(), testing::Contains(testing::HasSubstr("hovrin_splash2")));
  EXPECT_THAT(sprites(), testing::Not(testing::Contains(testing::HasSubstr("hovrin_splash1"))));
  // Keys do nothing here.
  press(KeyName::Back, 1.5);
  EXPECT_FALSE(onScene<LoadingScene>());
  advance(0.3);
  EXPECT_TRUE(onScene<LoadingScene>());
  picture("shell-loading");
}

TEST_P(StartUp, AFailedConfigurationAsksToRetryOrLeave) {
  web.answer("/clientConfig/host.php", {.status = 500});
  show<LoadingScene>();
  advance();
  ASSERT_EQ(count<ErrorConnController>(), 1u);
  EXPECT_FALSE(onScene<LoadingScene>()->loadingController().isAnimating());
  picture("shell-loading-error");

  operate(KeyName::Ok, "btnRetry");
  EXPECT_THAT(web.received("/clientConfig/host.php"), SizeIs(2)) << "fetched again in full";
  ASSERT_EQ(count<ErrorConnController>(), 1u) << "the second failure's";
  EXPECT_EQ(exits, 0);

  operate(KeyName::Back, "btnCancel");
  EXPECT_EQ(exits, 1);
}

TEST_P(StartUp, AServerInMaintenanceSaysSo) {
  web.answerJson("/clientConfig/host.php",
                 Json::object({{"data", Json::object({{"maintenance", "停服维护中"}})}}));
  show<LoadingScene>();
  advance();
  EXPECT_TRUE(shows("停服维护中"));
}

TEST_P(StartUp, BackOnTheLoadingSceneAsksBeforeLeaving) {
  web.stall("/clientConfig/host.php");
  show<LoadingScene>();
  advance();
  press(KeyName::Back);
  ASSERT_EQ(count<CommonYesNoDialogController>(), 1u);
  EXPECT_TRUE(shows("确定要退出游戏吗？"));
  operate(KeyName::Back, "btnCancel");
  EXPECT_EQ(count<CommonYesNoDialogController>(), 0u);
  EXPECT_EQ(exits, 0);
  press(KeyName::Back);
  operate(KeyName::Ok, "btnOK");
  EXPECT_EQ(exits, 1);
}

TEST_P(StartUp, UpgradesShowTheirProgressAndTheirEnd) {
  web.stall("/clientConfig/host.php");
  show<LoadingScene>();
  advance();
  auto& scene = *onScene<LoadingScene>();
  const auto raise = [&](LoadingEvent event, const Json& payload = Json::object()) {
    scene.loadingController().events.emit(event, payload);
    advance();
  };
  raise(LoadingEvent::UpgradeRequiredEvent, Json::object({{"resource", "fonts"}}));
  EXPECT_TRUE(scene.loadingController().isAnimating());

  raise(LoadingEvent::UpgradeRequiredEvent, Json::object({{"resource", "script"}}));
  EXPECT_TRUE(scene.upgradeView().isVisible());
  raise(LoadingEvent::UpgradeInfoEvent,
        Json::object({{"id", "start"}, {"files", 2}, {"bytes", 400}}));
  raise(LoadingEvent::UpgradeInfoEvent, Json::object({{"id", "fileok"}, {"bytes", 100}}));
  raise(LoadingEvent::UpgradeInfoEvent, Json::object({{"id", "fileprogress"}, {"bytes", 100}}));
  EXPECT_DOUBLE_EQ(scene.upgradeView().ratio(), 50);
  raise(LoadingEvent::UpgradeInfoEvent, Json::object({{"id", "other"}, {"bytes", 300}}));
  EXPECT_DOUBLE_EQ(scene.upgradeView().ratio(), 50);
  picture("shell-upgrade");

  raise(LoadingEvent::UpgradeErrorEvent);
  EXPECT_FALSE(scene.upgradeView().isVisible());
  EXPECT_TRUE(shows("更新失败，请检查网络后重试"));
  operate(KeyName::Ok, "btnOK");
  EXPECT_EQ(exits, 0) << "a failed upgrade starts the steps over";

  raise(LoadingEvent::UpgradeRequiredEvent, Json::object({{"resource", "binary"}}));
  operate(KeyName::Ok, "btnOK");
  EXPECT_EQ(exits, 1);
}

TEST_P(StartUp, TheEffectsVolumeIsSetInTheHallAndReadOnTheNextStart) {
  show<LoadingScene>();
  ASSERT_TRUE(waitUntil([] { return static_cast<bool>(onScene<HallScene>()); }));
  advance();
  picture("shell-hall");
  if (settings.IsTv()) {
    press(KeyName::Menu);
    for (int step = 0; step < 9; ++step)
      press(KeyName::Right, 0.1);
    press(KeyName::Ok);
  } else {
    tap("btnMenu10");
  }
  ASSERT_EQ(count<SetController>(), 1u);
  picture("shell-settings");
  if (settings.IsTv()) {
    press({KeyName::Down, KeyName::Left, KeyName::Left, KeyName::Left});
  } else {
    for (int step = 0; step < 3; ++step)
      tap("btnSoundeffectLeft");
  }
  EXPECT_DOUBLE_EQ(G_Audio->effectsVolume(), 0.85);
  EXPECT_DOUBLE_EQ(G_Audio->musicVolume(), 1);
  operate(KeyName::Back, "btnClose");
  EXPECT_EQ(count<SetController>(), 0u);

  G_Audio->setEffectsVolume(1);
  show<LoadingScene>();
  EXPECT_DOUBLE_EQ(G_Audio->effectsVolume(), 0.85);
  EXPECT_EQ(GameState("storage.txt", STATE_KEY).load()["soundeffectExp"].integer(), 85);
  EXPECT_EQ(readFile(dataFolder() + "/storage.txt")->find(STATE_KEY), std::string::npos);
}

}  // namespace
}  // namespace vorla::test
