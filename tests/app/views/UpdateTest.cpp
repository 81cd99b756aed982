/*
 * Runs the app's start against a simulated update server and checks what the player sees, what is
 * stored and what is reported. A test prepares the server, starts the app, answers the dialogs by
 * key or tap, and sees whether the hall started or the app ended. Two kinds of offer appear:
 * resources, which the app fetches and puts in place itself, and packages, which the host
 * downloads and installs. Quitting and starting again shows what outlives a run. The last test
 * covers updates pushed while the hall is open.
 */
#include <filesystem>

#include "app/lobby/mainmgr/VorlaMainMgr.h"
#include "app/lobby/mainmgr/update/VorlaDownloadInGame.h"
#include "app/views/dialogs/CommonFailedBox.h"
#include "engine/audio/Audio.h"
#include "engine/render/nodes/ProgressBar.h"
#include "engine/scene/Director.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Storage.h"
#include "support/Hall.h"
#include "support/UpdateSite.h"

namespace vorla::test {
namespace {

using namespace testing;
using Status = host::DownloadReport::Status;

constexpr const char* VERSION_PATH = "/HallServer/client_version.php";
constexpr const char* LOGO = "res/login/login_logo.png";

/// A hall whose update server has version 2.4.0 to offer.
class UpdatingHall : public Hall {
protected:
  // Boots without starting, so that a test can still change storage, settings or the site before
  // the first request goes out.
  explicit UpdatingHall(DeviceModel device) : Hall(device) {
    boot();
    G_Storage->setString("is_new_package_user", "1");
  }

  // The reply must be in place before start(), which asks for it; advance() then lets it arrive.
  void startWith(const Json& reply) {
    web.answerJson(VERSION_PATH, reply);
    start();
    advance();
  }

  Json resourceOffer() const {
    return Json::object({{"newResVersion", "2.4.0"},
                         {"versionUrl", site.versionUrl()},
                         {"xmlFileUrl", site.syncListUrl()}});
  }

  // The package comes on top of the resource offer, so both are open at once and a test can show
  // which is followed.
  Json packageOffer() const {
    const Json package =
        Json::object({{"avail", 1},
                      {"appid", 77},
                      {"vercode", "240"},
                      {"apkurl", "http://apk"},
                      {"desc", "1. 新增红包赛，天天赢红包\n2. 电视遥控操作更顺手"}});
    return resourceOffer().set("apkup", package);
  }

  // Keeps the order of arrival and leaves out requests to the same path that carry no state.
  std::vector<std::string> reportedStates() const {
    std::vector<std::string> states;
    for (const WebRequest& report : web.received("/HallServer/api.php")) {
      if (report.query.contains("state")) states.push_back(report.query.at("state"));
    }
    return states;
  }

  // The main manager exists once the hall has started, which makes it the sign that the update let
  // the app go on.
  static bool hallStarted() { return static_cast<bool>(G_VorlaMainMgr); }
  static bool hasEnded() { return G_Director->hasEnded(); }

  UpdateSite site{web, "/hall", "2.4.0"};
  // Served in place of the logo. Its size of 256 by 256 shows on screen whether the update took
  // effect.
  std::string otherPicture = readFile(buildFolder() + "/res/share/vorla.png").value();
};

class Update : public Test, public UpdatingHall {
protected:
  Update() : UpdatingHall(DeviceModel::Tv) {}
};

// A phone off wifi, where downloads cost the user data and the app asks first. One small file is
// enough to have something to offer.
class PhoneUpdate : public Test, public UpdatingHall {
protected:
  PhoneUpdate() : UpdatingHall(DeviceModel::Mobile) {
    site.add("res/new", "new");
    host().wifi = false;
  }
};

TEST_F(Update, AnAcceptedUpdateShowsOnTheNextScreenAndIsNotOfferedAgain) {
  const std::string zip = makeZip({{LOGO, otherPicture}});
  site.add("hall.zip", zip);
  site.add("res/ddz/backgrounds/new", "new");
  // Stops the download ten bytes past its half, so that the bar stands at a known 50 percent while
  // the test looks at it.
  web.stall("/hall/hall.zip", zip.size() / 2 + 10);
  startWith(resourceOffer().set("msg", "新春版本来了：全新的大厅和牌桌！"));
  EXPECT_TRUE(shows("新春版本"));
  picture("update_offer");

  // Right and Left bring the focus back to where it began, so Ok accepts the update.
  press({KeyName::Right, KeyName::Left, KeyName::Ok});
  EXPECT_EQ(textOf("load_percent"), "正在检查更新:50%");
  EXPECT_EQ(showing("Sprite_loading_bar").as<ProgressBar>()->percent(), 50);
  picture("update_progress");

  web.resume("/hall/hall.zip");
  advance();
  ASSERT_TRUE(hallStarted());
  EXPECT_EQ(textOf("Text_version"), "版本号:2.4.0");
  EXPECT_EQ(showing("Sprite_logo")->size(), (Size{256, 256}));
  // The file was listed deep under res/ddz/backgrounds and is found by its bare name, so the
  // updated folders take part in the search.
  EXPECT_EQ(G_Files->read("new"), "new");
  // One completion for the zip and one for the single file.
  EXPECT_THAT(reportedStates(),
              UnorderedElementsAre("foundNewVersion", "begin", "downloadStart",
                                   "singleFileCompleted", "singleFileCompleted", "success"));
  // Even the last report names the version that the update started from.
  EXPECT_EQ(web.received("/HallServer/api.php").back().query.at("res_version"), "2.3.0");

  // The server makes the same offer again. Nothing is pressed this time, yet the hall starts,
  // because the stored version is now the one offered.
  quit();
  startWith(resourceOffer());
  EXPECT_EQ(web.received(VERSION_PATH).back().query.at("res_version"), "2.4.0");
  EXPECT_TRUE(hallStarted());
  EXPECT_EQ(showing("Sprite_logo")->size(), (Size{256, 256}));
}

TEST_F(Update, AVersionThatIsNoVersionIsNeitherStoredNorSentBack) {
  // Neither an overlong stored version nor an overlong offered one may travel back to the server;
  // the built-in 2.3.0 is sent instead.
  G_Storage->setString("vl_res_version_code", std::string(100'000, '9'));
  site.add("res/new", "new");
  startWith(resourceOffer().set("newResVersion", "2.4.0" + std::string(100'000, 'x')));
  EXPECT_EQ(web.received(VERSION_PATH).back().query.at("res_version"), "2.3.0");
  press(KeyName::Ok);
  advance();
  ASSERT_TRUE(hallStarted());
  // The files are put in place all the same; it is the version text alone that is not kept.
  EXPECT_EQ(G_Files->read("new"), "new");

  quit();
  startWith(resourceOffer());
  EXPECT_EQ(web.received(VERSION_PATH).back().query.at("res_version"), "2.3.0");
}

TEST_F(Update, ItCanBeSkippedAndBackThenBelongsToTheHall) {
  site.add("res/new", "new");
  startWith(resourceOffer());
  // Right moves the focus to the button that skips.
  press({KeyName::Right, KeyName::Ok});
  EXPECT_EQ(textOf("Text_version"), "版本号:2.3.0");
  EXPECT_FALSE(G_Files->exists("new"));

  // During the update's request a second Back would end the app. In the hall even four do not.
  press({KeyName::Back, KeyName::Back, KeyName::Back, KeyName::Back});
  EXPECT_FALSE(hasEnded());
}

TEST_F(Update, ABadOneChangesNothingAndTheAppGoesOn) {
  const std::string sound = makeZip({{"res/second", "x"}});
  const std::string escaping = makeZip({{"../../escaped", "x"}});
  const struct {
    std::string listed;
    WebAnswer served;
    std::string state;
  } cases[] = {
      {"not a zip", {.body = "not a zip"}, "errorUncompress"},
      {escaping, {.body = escaping}, "errorUncompress"},
      {sound, {.body = makeZip({{"res/second", "y"}})}, "errorUncompress"},
      {sound, {.body = sound, .breakOffAt = 20}, "errorNetwork"},
  };
  for (const auto& [listed, served, state] : cases) {
    UpdateSite bad(web, "/hall", "2.4.0");
    // A good file goes with the bad one, and it must not take effect either.
    bad.add(LOGO, otherPicture);
    bad.add("bad.zip", listed);
    // Replaces what the site serves for the zip, while the list still describes the original.
    web.answer("/hall/bad.zip", served);
    // A force of 0 counts as forced as well, so no key is needed to begin.
    startWith(resourceOffer().set("force", 0));

    EXPECT_TRUE(hallStarted());
    EXPECT_EQ(reportedStates().back(), state);
    EXPECT_EQ(textOf("Text_version"), "版本号:2.3.0");
    // Folders may remain after the failure, but no file, neither the good logo nor a partial zip.
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(dataFolder() + "/update")) {
      EXPECT_TRUE(entry.is_directory()) << entry.path();
    }
    quit();
  }
}

TEST_F(Update, OneForANewerApplicationIsPassedOver) {
  // Requires a core of 231, newer than the running one. The offer is reported and dropped without
  // a question.
  web.answerJson("/hall/version.json", Json::object({{"version", "3"}, {"minCoreVersion", 231}}));
  startWith(resourceOffer());
  EXPECT_TRUE(hallStarted());
  EXPECT_THAT(reportedStates(), ElementsAre("foundNewBinaryVersion"));
}

TEST_F(Update, AfterElevenFailedRequestsOneBackEndsTheApp) {
  // With this address the fallback's port becomes part of the path.
  G_Settings->fallbackUpdateUrl = web.url("/fallback");
  // The answer arrives but is not JSON, which counts as a failed request.
  web.answer(VERSION_PATH, {.body = "<html>"});
  start();
  advance(2);
  // One request to the normal address and ten to the other, with ports 11000 to 11009 at indexes 1
  // to 10.
  ASSERT_THAT(web.requests(), SizeIs(11));
  EXPECT_THAT(web.requests()[1].path, StartsWith("/fallback:11000/"));
  EXPECT_THAT(web.requests()[10].path, StartsWith("/fallback:11009/"));
  EXPECT_TRUE(shows("联网失败，请检查网络") && shows("按返回键退出"));
  picture("update_failed");

  press(KeyName::Back);
  EXPECT_TRUE(hasEnded());
}

TEST_F(Update, WhileAskingItTakesTwoBacksAndTheStoredVolumesHold) {
  // Volumes are stored in percent, so 25 becomes 0.25, and they apply before the server has
  // answered.
  G_Storage->setInteger("bg_music_volume", 25);
  // Holds the reply back so that the app stays in the phase of asking.
  web.stall(VERSION_PATH);
  start();
  EXPECT_EQ(G_Audio->musicVolume(), 0.25);
  press(KeyName::Back);
  EXPECT_TRUE(showing("Text_backnotice") && !hasEnded());
  press(KeyName::Back);
  EXPECT_TRUE(hasEnded());
  EXPECT_THAT(host().reports,
              ElementsAre("event download", "event download_back", "event download_back2"));
}

TEST_F(Update, AMaintenanceNoticeStopsTheStart) {
  // The field's presence stops the start, even with 0 in it. It also goes before the package in
  // the same reply, so the host is asked for nothing.
  startWith(packageOffer()
                .set("is_maintenance", 0)
                .set("maintenance_title", "停服维护")
                .set("maintenance_content",
                     "服务器正在升级，预计上午十点恢复。给您带来不便，敬请谅解！"));
  EXPECT_TRUE(shows("停服维护") && shows("上午十点") && shows("确定"));
  EXPECT_FALSE(showing("Button_cancle") || hallStarted());
  EXPECT_THAT(host().calls, IsEmpty());
  picture("update_maintenance");

  press(KeyName::Ok);
  EXPECT_TRUE(hasEnded());
}

TEST_F(Update, OnlyAUsableServerAddressIsTakenAndOnlyByANewerHost) {
  // Core 222 passes over an address even when host and port are given. For 223 the ports lie just
  // outside the range of 1 to 65535.
  for (const auto& [core, port] : {std::pair(222, 9), {223, 0}, {223, 65536}}) {
    quit();
    // Set between quit and start, so that the next start runs with it.
    settings.CORE_VERSION = core;
    startWith(Json::object({{"host", core == 222 ? "elsewhere" : ""}, {"port", port}}));
    EXPECT_FALSE(G_Settings->VORLA_SERVER_IP);
    EXPECT_EQ(G_Settings->VORLA_SERVER_PORT, server.port());
  }
}

TEST_F(Update, ANewerPackageIsDownloadedAndMustBeInstalled) {
  startWith(packageOffer());
  // The download begins without a question.
  EXPECT_THAT(host().calls, ElementsAre("sendDownloadRequest 77 http://apk"));
  auto& reported = host().packages().reported;
  // A report for another application must not be taken for the success of this one.
  reported.emit({"another", Status::Successful});
  // 12349 of 100000 is 12.349 percent, and the text cuts off the third decimal instead of rounding
  // up to 12.35.
  reported.emit({"77", Status::Running, 12349, 100000});
  EXPECT_EQ(textOf("Text_progress"), "12.34%");

  reported.emit({.appId = "77",
                 .status = Status::Paused,
                 .failure = host::DownloadReport::Failure::InsufficientSpace});
  advance(1);
  EXPECT_TRUE(shows("存储空间不足") && shows("新增红包赛"));
  picture("update_package");

  // Success calls the installer at once, and Ok calls it again for a user who left it. Back ends
  // the app, since the hall does not open with the old package.
  reported.emit({"77", Status::Successful});
  advance();
  EXPECT_TRUE(shows("新版本下载成功，请安装。") && !showing("Text_progress"));
  picture("update_install");
  press(KeyName::Ok);
  EXPECT_THAT(host().calls, ElementsAre(_, "install 77", "install 77"));
  press(KeyName::Back);
  EXPECT_TRUE(hasEnded() && !hallStarted());
}

TEST_F(Update, AFirstReportThatIsAFailureIsShown) {
  startWith(packageOffer());
  // No progress was reported before, so the dialog must be able to open on a failure.
  host().packages().reported.emit({"77", Status::Failed});
  EXPECT_TRUE(showing("Text_progress") && shows("下载失败，请重新下载。"));
}

TEST_F(Update, APackageFromAnEarlierStartWaitsForOk) {
  // Equals the vercode of the offer, so nothing is downloaded, and installing waits for the
  // button.
  host().downloadedVersion = 240;
  startWith(packageOffer());
  EXPECT_TRUE(shows("必须安装新版本"));
  EXPECT_THAT(host().calls, IsEmpty());
  tap("Button_ok");
  // A message from the host after a failed install opens one box over the dialog.
  host().notice.emit("无法安装");
  EXPECT_THAT(host().calls, ElementsAre("install 77"));
  EXPECT_THAT(allShowing<CommonFailedBox>(), SizeIs(1));
}

TEST_F(PhoneUpdate, OffWifiEvenAForcedUpdateAsksAndStopEndsTheApp) {
  // On a television a forced update runs without asking. Off wifi the question comes anyway, and
  // declining it ends the app.
  startWith(resourceOffer().set("force", true));
  picture("update_off_wifi");
  tap("Button_stop");
  EXPECT_TRUE(hasEnded() && !hallStarted());
}

TEST_F(PhoneUpdate, StoppingAPackageStartsTheAppAsItIs) {
  startWith(packageOffer().set("force", true));
  // Stopping a package, unlike stopping forced resources, lets the hall start, and the resources
  // of the same offer are not fetched.
  tap("Button_stop");
  EXPECT_TRUE(hallStarted());
  EXPECT_FALSE(G_Files->exists("new"));
}

TEST_F(PhoneUpdate, OnIosAPackageOnlyLeadsOnToTheResources) {
  // Must be set before the start, as the first request already carries the channel.
  G_Settings->platform = host::Platform::Ios;
  startWith(packageOffer());
  EXPECT_EQ(web.received(VERSION_PATH).at(0).query.at("channel_ios"), "AppStore");
  // The first Ok answers the package, the second the resources. The host is never asked to
  // download or install.
  tap("Button_ok");
  tap("Button_ok");
  EXPECT_TRUE(hallStarted() && G_Files->exists("new"));
  EXPECT_THAT(host().calls, IsEmpty());
}

TEST_F(Update, InGameOnlyWhatTheManifestChangesIsFetched) {
  UpdateSite live(web, "/hall_manifest", "");
  // Starts from the manifest the app came with and replaces its version and files, then has the
  // server push the news. The second is for the download to finish.
  const auto publishAndPush = [&](const char* version) {
    Json manifest = *Json::parse(*G_Files->read("src/hall_manifest/project.manifest"));
    manifest.set("version", version).set("files", live.files());
    web.answerJson("/hall_manifest/project.manifest", manifest);
    web.answerJson("/hall_manifest/version.manifest", manifest);
    server.push(VorlaCommand::DOWNLOAD_IN_GAME);
    advance(1);
  };
  enterLobby();
  EXPECT_FALSE(G_Files->exists("first"));

  live.add("res/hall/first", "1");
  publishAndPush("2.3.1");
  // The manifest now lists both files, but the first is unchanged and must not be fetched again.
  // The third push repeats the version and brings nothing new.
  live.add("res/hall/second", "2");
  publishAndPush("2.3.2");
  publishAndPush("2.3.2");
  EXPECT_EQ(G_Files->read("first"), "1");
  EXPECT_EQ(G_Files->read("second"), "2");
  EXPECT_THAT(web.received("/hall_manifest/res/hall/first"), SizeIs(1));
  // The download's own view must have closed itself by the end.
  EXPECT_THAT(allShowing<VorlaDownloadInGame>(), IsEmpty());
}

}  // namespace
}  // namespace vorla::test
