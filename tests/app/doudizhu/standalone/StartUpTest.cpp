/*
 * Follows the shell's start from the director's page through both registrations, the package
 * question and the socket's login to the hall, and breaks it at each of these points. `load()`
 * shows the loading scene and records the events of its controller in `heard`, which the tests
 * compare with the requests that the web server and the Doudizhu peer received. A start ends in
 * the hall, in a dialog that starts over, or in leaving the app, which `exits` counts. A fault has
 * to be set before the scene is shown, because the steps begin with it. Where only the display
 * matters, the director's page is stalled and the test emits the events itself.
 */
#include "app/doudizhu/configs/DoudizhuSettings.h"
#include "app/doudizhu/controllers/popups/CommonYesNoDialogController.h"
#include "app/doudizhu/rpc/RPCProxy.h"
#include "app/doudizhu/standalone/ShellApp.h"
#include "app/doudizhu/standalone/controllers/ErrorConnController.h"
#include "app/doudizhu/standalone/controllers/SetController.h"
#include "app/doudizhu/standalone/controllers/UpgradeResultViewController.h"
#include "app/doudizhu/standalone/scenes/GameState.h"
#include "app/doudizhu/standalone/scenes/HallScene.h"
#include "app/doudizhu/standalone/scenes/HovrinSplashScene.h"
#include "app/doudizhu/standalone/scenes/LoadingScene.h"
#include "engine/audio/Audio.h"
#include "engine/render/nodes/Sprite.h"
#include "engine/storage/FileSystem.h"
#include "support/Shell.h"
#include "support/UpdateSite.h"

namespace vorla::test {
namespace {

using namespace ddz;
using enum LoadingEvent;
using testing::ElementsAre;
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

/// Shows the loading scene, and notes what its controller announces.
std::vector<LoadingEvent> heard;

void load(Shell& shell) {
  // The list has namespace scope and outlives a test, so without this the events of an earlier
  // load would be compared too.
  heard.clear();
  shell.show<LoadingScene>();
  // The controller is given the subscription to its own events to keep, so no test has to hold it.
  // It is made right after the scene is shown, early enough to catch the very first step's event.
  onScene<LoadingScene>()->loadingController().keep(
      onScene<LoadingScene>()->loadingController().events.connect(
          [](LoadingEvent event, const Json&) { heard.push_back(event); }));
}

TEST_P(StartUp, EachStepGoesToItsServerAndTheLoginLeadsToTheHall) {
  load(*this);
  ASSERT_TRUE(waitUntil([] { return static_cast<bool>(onScene<HallScene>()); }));
  // Compares the whole list in order, so a step that is repeated, skipped or announced too early
  // fails here.
  EXPECT_THAT(heard,
              ElementsAre(FetchConfSuccessEvent, RegisterDeviceSuccEvent, RegisterPendraSuccEvent,
                          UpgradeNotFoundEvent, ConnectionMadeEvent, LoginOkEvent));

  const auto device = web.received(ShellBackEnd::DEVICES);
  ASSERT_THAT(device, SizeIs(1));
  EXPECT_EQ(device[0].form.at("e"), "test-setup");
  const auto firm = web.received(ShellBackEnd::FIRM_ACCOUNTS);
  ASSERT_THAT(firm, SizeIs(1));
  EXPECT_EQ(firm[0].form.at("t"), "name");
  // One device id runs through the whole start: both registrations carry it, and the socket's
  // login below does too.
  EXPECT_EQ(firm[0].form.at("d"), device[0].form.at("d"));
  EXPECT_THAT(web.received(ShellBackEnd::PACKAGES), SizeIs(1));

  // The socket's own login, the first and only one of the connection.
  ASSERT_THAT(doudizhu.requests(), SizeIs(1));
  EXPECT_EQ(doudizhu.requests()[0].service, DoudizhuPeer::Login);
  EXPECT_EQ(doudizhu.requests()[0].body["d"].text(), device[0].form.at("d"));
  EXPECT_EQ(doudizhu.requests()[0].body["t"].integer(), 0);
}

/// One fault of one step, the event that tells of it, and the mend after which retry gets through.
struct StepFault {
  const char* what;
  LoadingEvent failure;
  // Runs before the loading scene is shown, and `mend` while the error dialog is up, just before
  // retry.
  std::function<void(Shell&)> breakIt;
  std::function<void(Shell&)> mend;
};

TEST_P(StartUp, EveryFailingStepShowsItsDialogAndRetryStartsOver) {
  const auto refuse = [](const char* path) {
    // The path is captured by value because the fault is run long after `refuse` has returned.
    return [path](Shell& shell) {
      shell.web.answerJson(path, Json::object({{"code", 4}, {"msg", "停用"}}));
    };
  };
  const auto answerAgain = [](Shell& shell) { shell.backEnd.answerAll(); };
  const auto loginReplaced = [](int code) {
    return [code](Shell& shell) {
      // Only the message with code 10, the login's answer, is exchanged; the others pass
      // unchanged, so the connection itself works and just the login fails.
      shell.doudizhu.tamper = [code](const Json& message) {
        return message["code"].integer() == 10 ? Json::object({{"code", code}}) : message;
      };
    };
  };
  const std::vector<StepFault> faults{
      {"a director's page that is not JSON", FetchConfFailedEvent,
       [](Shell& shell) { shell.web.answer(ShellBackEnd::DIRECTOR, {.body = "<html>"}); },
       answerAgain},
      {"a configuration without its endpoints", FetchConfFailedEvent,
       [](Shell& shell) {
         // The page is valid JSON and names one address, but the others that the later steps need
         // are absent.
         shell.web.answerJson(ShellBackEnd::DIRECTOR,
                              Json::object({{"data", Json::object({{"reg", "http://x"}})}}));
       },
       answerAgain},
      {"a director that never answers", FetchConfFailedEvent,
       [](Shell& shell) { shell.web.stall(ShellBackEnd::DIRECTOR); },
       [](Shell& shell) { shell.web.resume(ShellBackEnd::DIRECTOR); }},
      {"a refused device", RegisterDeviceFailedEvent, refuse(ShellBackEnd::DEVICES), answerAgain},
      {"a refused firm's account", RegisterPendraFailedEvent, refuse(ShellBackEnd::FIRM_ACCOUNTS),
       answerAgain},
      {"a server that takes no connection", ConnectionFailedEvent,
       [](Shell& shell) { shell.doudizhu.refuseConnections(); },
       [](Shell& shell) { shell.doudizhu.refuseConnections(false); }},
      {"a login that is never answered", LoginFailedEvent,
       [](Shell& shell) { shell.doudizhu.stall(DoudizhuPeer::Login); },
       [](Shell& shell) { shell.doudizhu.resume(DoudizhuPeer::Login); }},
      {"a refused login", LoginFailedEvent, loginReplaced(11),
       [](Shell& shell) { shell.doudizhu.tamper = std::identity(); }},
  };
  // Each round mends what it broke and reaches the hall, so the next fault meets a server that
  // works again.
  for (const StepFault& fault : faults) {
    SCOPED_TRACE(fault.what);
    fault.breakIt(*this);
    load(*this);
    // Some of these faults are mere silence and are noticed only when the shell gives up waiting,
    // hence the long limit.
    ASSERT_TRUE(waitUntil([] { return count<ErrorConnController>() == 1; }, 12));
    // The failure must be the last event, which shows that no later step was started after it.
    EXPECT_EQ(heard.back(), fault.failure);
    EXPECT_FALSE(onScene<LoadingScene>()->loadingController().isAnimating());
    EXPECT_TRUE(shows("网络连接失败，请检查网络后重试"));
    advance();

    fault.mend(*this);
    operate(KeyName::Ok, "btnRetry");
    EXPECT_TRUE(waitUntil([] { return static_cast<bool>(onScene<HallScene>()); }));
    // Retry runs in the same scene and adds to the same list, so only its last event is compared.
    EXPECT_EQ(heard.back(), LoginOkEvent);
  }
  EXPECT_EQ(exits, 0);
}

TEST_P(StartUp, AnUpdateThatTheDirectorNamesShowsItsProgressAndIsFoundAfterwards) {
  UpdateSite site(web, "/shell", "2.4.0");
  const std::string content(10000, 'x');
  site.add("res/ddz/shell-update.txt", content);
  // Holds the download at 5000 of its 10000 bytes, so that the progress can be looked at before
  // the hall replaces the scene.
  web.stall("/shell/res/ddz/shell-update.txt", content.size() / 2);
  // The answer is built when the page is asked for: the usual configuration, with the update's
  // addresses and a version added so that the shell finds something to fetch.
  web.answerWith(ShellBackEnd::DIRECTOR, [&](const WebRequest&) {
    Json configuration = backEnd.configuration();
    configuration.set("filepath", site.versionUrl()).set("list", site.syncListUrl());
    configuration.set("version", "2.4.0");
    return WebAnswer{.body = Json::object({{"code", 0}, {"data", configuration}}).dump()};
  });
  load(*this);
  auto& scene = *onScene<LoadingScene>();
  ASSERT_TRUE(waitUntil([&] { return scene.upgradeView().ratio() > 0; }));
  EXPECT_TRUE(scene.upgradeView().isVisible());
  EXPECT_FALSE(scene.loadingController().isAnimating());
  picture("shell-update");

  web.resume("/shell/res/ddz/shell-update.txt");
  ASSERT_TRUE(waitUntil([] { return static_cast<bool>(onScene<HallScene>()); }));
  // The progress events in between are not fixed in number, so only the milestones are required.
  EXPECT_THAT(heard, testing::IsSupersetOf({UpgradeRequiredEvent, UpgradeSuccEvent, LoginOkEvent}));
  // The site lists the file under `res/ddz`, but the file system finds it by its bare name, as it
  // would a file that came with the app.
  EXPECT_EQ(G_Files->read("shell-update.txt"), content);
}

TEST_P(StartUp, ALostServerIsLoggedInToAgainAboutSixSecondsLater) {
  load(*this);
  ASSERT_TRUE(waitUntil([] { return static_cast<bool>(onScene<HallScene>()); }));
  std::vector<ConnectionState> states;
  // Held in a local so that the listening lasts until the end of the test.
  const Subscription heardStates = G_RPCProxy->addEventListener(
      Events::Network::StatusChange, [&states](ConnectionState state) { states.push_back(state); });
  const auto logins = [this] { return doudizhu.received(DoudizhuPeer::Login, 0).size(); };

  doudizhu.drop();
  // After 5 s there is still only the interruption and the first login. The wait below allows 4 s
  // more, so the reconnect must fall between 5 and 9 s after the loss.
  advance(5);
  EXPECT_THAT(states, ElementsAre(ConnectionState::StateInterrupt));
  EXPECT_EQ(logins(), 1u);
  EXPECT_TRUE(waitUntil([&] { return logins() == 2; }, 4));
  // Exactly two states: a further one, such as a second interruption, would fail the comparison.
  EXPECT_THAT(states, ElementsAre(ConnectionState::StateInterrupt, ConnectionState::StateNormal));
  EXPECT_TRUE(onScene<HallScene>());
}

TEST_P(StartUp, ANewerPackageEndsTheAppAndWithoutAServerItSaysSo) {
  // A question that cannot be asked is a failed upgrade, whose confirmation starts over.
  web.answer(ShellBackEnd::PACKAGES, {.status = 502});
  load(*this);
  ASSERT_TRUE(waitUntil([] { return count<UpgradeResultViewController>() == 1; }));
  EXPECT_EQ(heard.back(), UpgradeErrorEvent);
  EXPECT_TRUE(shows("更新失败，请检查网络后重试"));
  advance();
  // The server is mended while the dialog is still up, so the start that its confirmation begins
  // can reach the hall.
  backEnd.answerAll();
  operate(KeyName::Ok, "btnOK");
  ASSERT_TRUE(waitUntil([] { return static_cast<bool>(onScene<HallScene>()); }));

  // A resource of `binary` means that the package itself is too old. The same dialog appears, but
  // confirming it leaves the app instead of starting over.
  web.answerJson(ShellBackEnd::PACKAGES,
                 Json::object({{"code", 0}, {"data", Json::object({{"resource", "binary"}})}}));
  load(*this);
  ASSERT_TRUE(waitUntil([] { return count<UpgradeResultViewController>() == 1; }));
  // The one connection is from the start that reached the hall above; the count does not go down
  // when a scene is left.
  EXPECT_EQ(doudizhu.connectionCount(), 1) << "no connection is made for an old package";
  advance();
  picture("shell-new-package");
  operate(KeyName::Ok, "btnOK");
  EXPECT_EQ(exits, 1);

  G_Settings->games.Of<DoudizhuSettings>().directorUrl.clear();
  load(*this);
  advance();
  EXPECT_TRUE(
      shows("斗地主要连接服务器才能玩：请在设置文件里填写 director-url（服务器地址），再重试"));
  picture("shell-needs-a-server");
  // The three requests are the first load, the start after its confirmation, and the load with the
  // old package. The last load adds none.
  EXPECT_THAT(web.received(ShellBackEnd::DIRECTOR), SizeIs(3)) << "none without a director";
}

TEST_P(StartUp, TheSplashShowsItsTwoPicturesAndThenLoads) {
  web.stall("/clientConfig/host.php");
  show<HovrinSplashScene>();
  picture("shell-splash");
  // The pictures change between this moment and 0.2 s later, so the two checks bracket the change.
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
  // Back was given 1.5 s without effect; this last stretch carries the splash past its end, so the
  // scene changes by time and not by the key.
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

  // The page still fails, so retry must close the first dialog, ask again and show a new one. Two
  // dialogs at once would mean that the first had stayed.
  operate(KeyName::Ok, "btnRetry");
  EXPECT_THAT(web.received("/clientConfig/host.php"), SizeIs(2)) << "fetched again in full";
  ASSERT_EQ(count<ErrorConnController>(), 1u) << "the second failure's";
  EXPECT_EQ(exits, 0);

  operate(KeyName::Back, "btnCancel");
  EXPECT_EQ(exits, 1);
}

TEST_P(StartUp, AServerInMaintenanceSaysSo) {
  // The page holds no endpoints either, yet it is the server's own notice that is shown.
  web.answerJson("/clientConfig/host.php",
                 Json::object({{"data", Json::object({{"maintenance", "停服维护中"}})}}));
  show<LoadingScene>();
  advance();
  EXPECT_TRUE(shows("停服维护中"));
  picture("shell-maintenance");
}

TEST_P(StartUp, BackOnTheLoadingSceneAsksBeforeLeaving) {
  // With the first step left waiting, the scene neither moves on nor shows an error dialog while
  // the keys are tried.
  web.stall("/clientConfig/host.php");
  show<LoadingScene>();
  advance();
  press(KeyName::Back);
  ASSERT_EQ(count<CommonYesNoDialogController>(), 1u);
  EXPECT_TRUE(shows("确定要退出游戏吗？"));
  // Back inside the question means no, so the same key that raised it closes it again without
  // leaving.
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
  // Emits an event as if a step had announced it and gives the scene time to react. The stalled
  // page keeps the real steps from adding events of their own.
  const auto raise = [&](LoadingEvent event, const Json& payload = Json::object()) {
    scene.loadingController().events.emit(event, payload);
    advance();
  };
  // An upgrade of the fonts leaves the loading animation running; the one of the script below
  // brings up the progress view.
  raise(LoadingEvent::UpgradeRequiredEvent, Json::object({{"resource", "fonts"}}));
  EXPECT_TRUE(scene.loadingController().isAnimating());

  raise(LoadingEvent::UpgradeRequiredEvent, Json::object({{"resource", "script"}}));
  EXPECT_TRUE(scene.upgradeView().isVisible());
  raise(LoadingEvent::UpgradeInfoEvent,
        Json::object({{"id", "start"}, {"files", 2}, {"bytes", 400}}));
  raise(LoadingEvent::UpgradeInfoEvent, Json::object({{"id", "fileok"}, {"bytes", 100}}));
  raise(LoadingEvent::UpgradeInfoEvent, Json::object({{"id", "fileprogress"}, {"bytes", 100}}));
  // The ratio is a percentage of the bytes announced at the start: 100 for a finished file and 100
  // of progress, out of 400, make 50.
  EXPECT_DOUBLE_EQ(scene.upgradeView().ratio(), 50);
  // An unknown id must not count. Its 300 bytes would otherwise bring the ratio to 125.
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
    // The choice starts at the first button, so nine steps to the right reach the tenth, which is
    // `btnMenu10` by touch.
    press(KeyName::Menu);
    for (int step = 0; step < 9; ++step)
      press(KeyName::Right, 0.1);
    press(KeyName::Ok);
  } else {
    tap("btnMenu10");
  }
  ASSERT_EQ(count<SetController>(), 1u);
  EXPECT_TRUE(keepsToTheSafeArea());
  picture("shell-settings");
  if (settings.IsTv()) {
    // Down moves to the effects' row, and each step to the left takes off 0.05, so three of them
    // lead from 1 to 0.85. The music's volume has to stay at 1.
    press({KeyName::Down, KeyName::Left, KeyName::Left, KeyName::Left});
  } else {
    for (int step = 0; step < 3; ++step)
      tap("btnSoundeffectLeft");
  }
  EXPECT_DOUBLE_EQ(G_Audio->effectsVolume(), 0.85);
  EXPECT_DOUBLE_EQ(G_Audio->musicVolume(), 1);
  operate(KeyName::Back, "btnClose");
  EXPECT_EQ(count<SetController>(), 0u);

  // Puts the volume back by hand, so that the 0.85 after the next start can only have been read
  // from storage.
  G_Audio->setEffectsVolume(1);
  show<LoadingScene>();
  // Checked without letting time pass: the stored volume is in force as soon as the loading scene
  // is shown.
  EXPECT_DOUBLE_EQ(G_Audio->effectsVolume(), 0.85);
  // The volume is stored as a whole percentage, so 0.85 is kept as 85. Reading it back needs the
  // same key that the shell wrote it with.
  EXPECT_EQ(GameState("storage.txt", STATE_KEY).load()["soundeffectExp"].integer(), 85);
  EXPECT_EQ(readFile(dataFolder() + "/storage.txt")->find(STATE_KEY), std::string::npos);
}

}  // namespace
}  // namespace vorla::test
