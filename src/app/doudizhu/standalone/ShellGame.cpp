/*
 * Ties the stand-alone shell to the program that runs it. The registration from `ShellGame()` maps
 * the options onto a `ShellSettings` record, and its `publish` callback reads that record to build
 * `ShellObjects`, which holds the shell's globals for as long as the returned pointer is kept.
 * Scenes then ask for the next scene through `G_ShellApp`, and `ShellProgram` passes that on to
 * `G_Director`. `StartShell()` prepares the files on disk and shows the first scene.
 */
#include "app/doudizhu/standalone/ShellGame.h"

#include "app/doudizhu/standalone/ShellApp.h"
#include "app/doudizhu/standalone/StandAlone.h"
#include "app/doudizhu/standalone/scenes/HallScene.h"
#include "app/doudizhu/standalone/scenes/HovrinSplashScene.h"
#include "app/doudizhu/standalone/scenes/LoadingScene.h"
#include "app/doudizhu/standalone/scenes/SignUpScene.h"
#include "app/lobby/common/ResourceFolders.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "host/update/Staging.h"

namespace vorla::ddz {
namespace {

/// The application object of the program: each scene replaces the one before.
class ShellProgram : public ShellApp {
public:
  explicit ShellProgram(const ShellSettings& settings) : _settings(settings) {}

  void enterLoadingScene() override {
    logInfo("entering the loading scene");
    G_Director->replaceScene(create<LoadingScene>());
  }

  void enterHallScene() override {
    logInfo("entering the shell's hall");
    G_Director->replaceScene(create<HallScene>());
  }
  void exit() override { G_Director->end(); }
  Handle<Node> currentRunningScene() const override { return G_Director->runningScene(); }
  bool isVerGE120() const override { return _settings.verGE120; }

  std::optional<std::string> channelNickname() const override {
    // The setting has no separate mark for "not given", so an empty text becomes `nullopt`.
    // Callers can then supply their own fallback, as the loading controller does with the device
    // id.
    if (_settings.channelNickname.empty()) return std::nullopt;
    return _settings.channelNickname;
  }

private:
  ShellSettings _settings;
};

struct ShellObjects {
  explicit ShellObjects(const ShellSettings& settings)
      : standAlone(settings), app(G_ShellApp, std::make_unique<ShellProgram>(settings)) {}

  // Members are built from top to bottom and destroyed in reverse. The settings and services that
  // this one publishes therefore exist before the application object and the sign-up subscription,
  // and outlast both.
  StandAlone standAlone;
  Published<ShellApp> app;

  /// The first contest sign-up login opens the sign-up board.
  Subscription firstSignUp = openBoardOnFirstSignUpLogin();
};

}  // namespace

GameRegistration ShellGame() {
  using Kind = GameOption::Kind;
  using Record = ShellSettings;
  return {
      .name = "doudizhu/standalone",
      .options = {GameSetting("update-host", "Tells of newer packages of the app",
                              &Record::updateHost, Kind::Url),
                  GameSetting("test-setup", "Names the server's set-up in the login",
                              &Record::testSetup),
                  GameSetting("channel-nickname", "The name that the channel gives the player",
                              &Record::channelNickname),
                  GameSetting("ver-ge-120", "The host can tell the account's balance",
                              &Record::verGE120),
                  GameSetting("state-key", "The key under which the volumes are kept",
                              &Record::MusicVolumeToken, Kind::Text, true),
                  GameSetting("order-token", "Signs the payment orders", &Record::CreateOrderToken,
                              Kind::Text, true)},
      .publish =
          [] { return std::make_shared<ShellObjects>(G_Settings->games.Of<ShellSettings>()); },
  };
}

void StartShell() {
  // Recovery comes before the search path, so that the path is built from the update store as
  // recovery leaves it.
  host::Staging::recover(UpdateStorePath());
  BuildSearchPath(G_VorlaGames->ResourceFolders());
  G_Director->replaceScene(create<HovrinSplashScene>());
}

}  // namespace vorla::ddz
