#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "app/lobby/common/KeyName.h"
#include "app/lobby/common/Settings.h"
#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/lobby/mainmgr/module/Module.h"
#include "main/Games.h"
#include "peers/GamePeers.h"
#include "peers/HallPeer.h"
#include "peers/WebPeer.h"
#include "support/SceneQuery.h"
#include "support/ScriptedHost.h"
#include "support/engine/Folders.h"

namespace vorla {

class Application;

void PrintTo(DeviceModel model, std::ostream* out);
void PrintTo(const Json& json, std::ostream* out);

}  // namespace vorla

namespace vorla::test {

/// The real application without a window, on a stepped clock and a seed, with stand-in servers.
/// Everything reaches it as a player's input would.
class Hall {
public:
  /// Long enough for a box to open and for a request to be answered.
  static constexpr Seconds MOMENT = 0.5;

  explicit Hall(DeviceModel device = DeviceModel::Tv);
  ~Hall();

  // Life

  /// Makes the application but opens no scene, so that a test can prepare storage and host.
  void boot();
  void start();

  /// Starts, logs in as a guest and waits for the lobby.
  void enterLobby();
  void enterLobbyOffline();

  /// Ends the application. Its files stay for the next start.
  void quit();

  ScriptedHost& host() const { return *_host; }
  const std::string& dataFolder() const { return _data.path(); }

  /// Has a further stand-in polled with the others.
  void addPeer(Peer& peer) { _peers.push_back(&peer); }

  // Time

  void advance(Seconds duration = MOMENT);

  /// False if `limit` passes first.
  [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, Seconds limit = 10);

  // Input; each lets `then` pass afterwards

  void press(KeyName key, Seconds then = MOMENT);
  void press(std::initializer_list<KeyName> keys);
  void tapAt(Vec2 world, Seconds then = MOMENT);
  void tap(const Handle<Node>& node, Seconds then = MOMENT);
  void tap(std::string_view name, Seconds then = MOMENT);
  void drag(Vec2 from, Vec2 to);
  void type(std::string_view text);

  /// Walks the focus to the named control with the arrow keys.
  void focus(std::string_view name);

  /// The device's own way to work a control: arrows and OK on a television, a tap on a phone.
  void choose(std::string_view name, Seconds then = MOMENT);

  /// The same for a cell of the named list.
  void chooseCell(std::string_view list, int index, Seconds then = MOMENT);

  // What is there; see also "SceneQuery.h"

  /// Nothing until the hall's root is on the scene.
  static std::optional<MODULE> currentModule();

  /// Whether the top box is of this type.
  static bool onTop(BoxType type);
  static std::size_t boxCount() { return MsgBoxMgr().GetShowingBoxes().size(); }
  static bool isBlocked();

  /// The name of the control that has the focus on the topmost screen.
  static std::string focused();

  /// The class of the top box, or else of what the module shows.
  static std::string screenName();

  /// Saves the screen as `<VORLA_GALLERY>/<tv|phone>/<name>.png`, if that variable is set.
  void picture(std::string_view name) const;

  /// With VORLA_DRAW_CHECK set, every frame that asks for it is drawn, both as the program draws
  /// it, only what changed, and whole; a test fails where the two differ.
  static bool checksDrawing();

  /// Change these before `boot`; a test may add a game of its own.
  Settings settings;
  bool offerHoldemTutorial = false;  ///< a first visit to Hold'em, with its tutorial offered
  std::uint64_t seed = 1;
  std::vector<GameRegistration> games = BuiltInGames();

  HallPeer server;
  WebPeer web;

  /// A game's stand-ins, the one way to reach them: `gamePeers<DezhouPeers>().dezhou`.
  template <class Peers>
  Peers& gamePeers() const {
    for (const auto& game : _gamePeers) {
      if (auto* peers = dynamic_cast<Peers*>(game.get())) return *peers;
    }
    throw Fault("no game has these stand-ins");
  }

  /// Every sound that was started, oldest first.
  std::vector<std::string> sounds;

private:
  void step();

  std::vector<std::unique_ptr<GamePeers>> _gamePeers;

  TemporaryFolder _data;
  std::vector<Peer*> _peers;
  ScriptedHost* _host = nullptr;
  Subscription _hearing;
  std::unique_ptr<Application> _application;
};

/// A test on a television.
class HallTest : public testing::Test, public Hall {};

/// A test that runs on a television and on a phone: `using Mail = DeviceTest; TEST_P(Mail, ...)`,
/// and once `VORLA_ON_BOTH_DEVICES(Mail);`.
class DeviceTest : public testing::TestWithParam<DeviceModel>, public Hall {
protected:
  DeviceTest() : Hall(GetParam()) {}
};

#define VORLA_ON_BOTH_DEVICES(Suite)                                                         \
  INSTANTIATE_TEST_SUITE_P(On, Suite, testing::Values(DeviceModel::Tv, DeviceModel::Mobile), \
                           testing::PrintToStringParamName())

}  // namespace vorla::test
