/*
 * Opens the sign-up board in two ways: as the scene's own content on its first entry, and over
 * whichever scene is running when a sign-up login arrives while the shared isFirst flag is up.
 */
#include "app/doudizhu/standalone/scenes/SignUpScene.h"

#include "app/doudizhu/configs/Events.h"
#include "app/doudizhu/rpc/RPCProxy.h"
#include "app/doudizhu/standalone/ShellApp.h"
#include "app/doudizhu/standalone/controllers/SignUpControl.h"
#include "app/doudizhu/standalone/controllers/UIManager.h"

namespace vorla::ddz {

void SignUpScene::OnCreate() {
  BaseScene::OnCreate();
  enableKeypad();
}

void SignUpScene::onEnter() {
  if (!mIsInit) start();
}

void SignUpScene::start() {
  addChild(UIManager::openUI<SignUpControl>("ccb/SignupScene.csb"), -1);
  mIsInit = true;
}

Subscription openBoardOnFirstSignUpLogin() {
  return G_RPCProxy->addEventListener(Events::Network::LoginContestSignUpResult, [] {
    const auto scene = G_ShellApp->currentRunningScene();
    // A login that finds no running scene leaves the flag up for the next one.
    if (!G_ShellState->isFirst || !scene) return;
    G_ShellState->isFirst = false;
    scene->addChild(UIManager::openUI<SignUpControl>("ui/SignUpLayer.csb"));
  });
}

}  // namespace vorla::ddz
