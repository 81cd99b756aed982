/*
 * Runs the stand-alone application on the hall's test engine, with the shell object itself
 * published as the ShellApp that the application calls back. The first show() boots the hall and
 * builds the application; later ones only swap the scene. Tests then drive the screens by key or
 * tap, log in through connectHub() and check layouts with keepsToTheSafeArea().
 */
#include "support/Shell.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/doudizhu/configs/DoudizhuSettings.h"
#include "app/doudizhu/rpc/RPCProxy.h"
#include "app/doudizhu/standalone/net/NetManager.h"
#include "app/doudizhu/standalone/scenes/HallScene.h"
#include "app/doudizhu/standalone/scenes/LoadingScene.h"
#include "app/doudizhu/standalone/scenes/SignUpScene.h"
#include "app/lobby/common/ResourceFolders.h"
#include "app/lobby/mainmgr/module/VorlaGames.h"
#include "engine/render/text/Label.h"
#include "support/SceneQuery.h"

namespace vorla::test {

Shell::Shell(DeviceModel device) : Hall(device) {
  settings.games.Of<ddz::DoudizhuSettings>().directorUrl = web.url();
  // bootShell() hands shellSettings to the application, so the host has to be set before then.
  shellSettings.updateHost = backEnd.packagesUrl();
}

Shell::~Shell() {
  // The screens go first, then the shell's objects, and the engine last.
  if (_standAlone) G_Director->clear();
  _standAlone.reset();
  quit();
  ddz::G_ShellApp.publish(nullptr);
}

void Shell::bootShell() {
  // show() comes here each time, but one application serves the shell for its whole life.
  if (_standAlone) return;
  boot();
  BuildSearchPath(G_VorlaGames->ResourceFolders());
  _standAlone = std::make_unique<ddz::StandAlone>(shellSettings);
  ddz::G_ShellApp.publish(this);
  _firstSignUp = ddz::openBoardOnFirstSignUpLogin();
}

namespace {

template <class T>
std::vector<Handle<T>> showingOf(Node* root) {
  std::vector<Handle<T>> found;
  for (const auto& node : root ? showingNodes(*root) : showingNodes()) {
    if (auto typed = node.as<T>()) found.push_back(std::move(typed));
  }
  return found;
}

}  // namespace

testing::AssertionResult Shell::keepsToTheSafeArea(Node* root) {
  constexpr float TOUCH_TARGET = 88;
  std::string faults;
  // Faults are gathered rather than returned at the first, so one failure names them all.
  const auto inside = [&](const Node& node) {
    if (const auto kept = insideSafeArea(node); !kept)
      faults += fmt::format("\n  {}", kept.message());
  };
  for (const auto& widget : showingOf<Widget>(root)) {
    inside(*widget);
    const Size size = widget->worldBox().size;
    // The shorter side counts, with the margin at both ends: 60 by 120 with a margin of 14 gives
    // 60 + 28 = 88 and passes, while a margin of 13 gives 86 and is reported.
    const float across = std::min(size.width, size.height) + 2 * widget->touchMargin();
    if (widget->isTouchEnabled() && across < TOUCH_TARGET) {
      faults += fmt::format("\n  {} is {}x{} to touch", widget->name(), size.width, size.height);
    }
  }
  for (const auto& label : showingOf<Label>(root)) {
    inside(*label);
  }
  if (faults.empty()) return testing::AssertionSuccess();
  return testing::AssertionFailure() << faults;
}

void Shell::replace(Owned<Node> scene) {
  G_Director->replaceScene(std::move(scene));
  // A frame passes so that the director has taken up the scene before the test looks at it.
  advance(FRAME_TIME);
}

void Shell::enterLoadingScene() {
  G_Director->replaceScene(create<ddz::LoadingScene>());
}

void Shell::enterHallScene() {
  G_Director->replaceScene(create<ddz::HallScene>());
}

Handle<Node> Shell::currentRunningScene() const {
  return noScene ? Handle<Node>() : G_Director->runningScene();
}

void Shell::connectHub() {
  // The loading scene may have made it already.
  if (const ddz::SocketNet* socket = ddz::G_NetManager->socket(); socket && socket->isConnected()) {
    return advance();
  }
  bool answered = false;
  // Listening starts before the connection is made, so that the answer cannot slip by unnoticed.
  const Subscription login = ddz::G_RPCProxy->addEventListener(
      ddz::Events::Network::LoginServerResult, [&answered] { answered = true; });
  ddz::G_NetManager->init(LOOPBACK, doudizhu.port(), true);
  if (!waitUntil([&answered] { return answered; })) throw Fault("the shell's login had no answer");
}

void Shell::operate(KeyName key, std::string_view control) {
  settings.IsTv() ? press(key) : tap(control);
}

}  // namespace vorla::test
