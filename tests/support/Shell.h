#pragma once

#include <optional>
#include <string>

#include "app/doudizhu/standalone/ShellApp.h"
#include "app/doudizhu/standalone/StandAlone.h"
#include "peers/doudizhu/DoudizhuPeers.h"
#include "peers/shell/ShellBackEnd.h"
#include "support/Hall.h"

namespace vorla::test {

/// The stand-alone Doudizhu shell, started from a test as a stand-alone edition would start it, on
/// the hall's engine and stand-in servers. The hall itself never opens it.
class Shell : public Hall, public ddz::ShellApp {
public:
  static constexpr const char* STATE_KEY = "k20-characters-long!";

  /// Until what the server pushes has reached the screens: the shell's socket reads once a second.
  static constexpr Seconds REPLY_TIME = 1.2;

  explicit Shell(DeviceModel device = DeviceModel::Tv);
  ~Shell() override;

  /// Boots the application, and shows the scene in place of the hall.
  template <class Scene, class... Args>
  void show(Args&&... args) {
    bootShell();
    replace(create<Scene>(std::forward<Args>(args)...));
  }

  void enterLoadingScene() override;
  void enterHallScene() override;
  void exit() override { ++exits; }
  Handle<Node> currentRunningScene() const override;
  bool isVerGE120() const override { return verGE120; }
  std::optional<std::string> channelNickname() const override { return nickname; }

  /// The shell's own connection to the Doudizhu stand-in, as the loading screen makes it, once
  /// its login is answered.
  void connectHub();

  /// A key on a television; a tap on the named control on a phone.
  void operate(KeyName key, std::string_view control);

  /// Whether every showing text and control keeps to the safe area, and every control that takes
  /// touches is 88 px or more each way, its touch margin counted. Else it names each that does not.
  /// With a root, only what shows of it.
  static testing::AssertionResult keepsToTheSafeArea(Node* root = nullptr);

  int exits = 0;
  bool verGE120 = false;

  /// The application then knows of no running scene.
  bool noScene = false;
  std::optional<std::string> nickname;
  ddz::ShellSettings shellSettings{.MusicVolumeToken = STATE_KEY, .testSetup = "test-setup"};

  /// The shell's one game server, the Doudizhu stand-in.
  DoudizhuPeer& doudizhu = gamePeers<DoudizhuPeers>().doudizhu;

  /// The director and the account back end, on the stand-in web server.
  ShellBackEnd backEnd{web, doudizhu};

private:
  void bootShell();
  void replace(Owned<Node> scene);

  std::unique_ptr<ddz::StandAlone> _standAlone;
  Subscription _firstSignUp;
};

/// On a television and on a phone.
class ShellTest : public testing::TestWithParam<DeviceModel>, public Shell {
protected:
  ShellTest() : Shell(GetParam()) {}
};

}  // namespace vorla::test
