/*
 * Shows two pictures in turn and then has the shell app enter the loading scene. The timing starts
 * in onEnter, so the change comes about 3.6 s after that.
 */
#include "app/doudizhu/standalone/scenes/HovrinSplashScene.h"

#include "app/doudizhu/standalone/ShellApp.h"
#include "engine/render/nodes/Sprite.h"
#include "engine/scene/Director.h"

namespace vorla::ddz {
namespace {

constexpr Seconds PICTURE_TIME = 1.8;

}  // namespace

void HovrinSplashLayer::OnCreate() {
  setSize(DESIGN_RESOLUTION);
  background1_ = addCentered(create<Sprite>("backgrounds/hovrin_splash1.png"));
  background2_ = addCentered(create<Sprite>("backgrounds/hovrin_splash2.png"));
  // Both pictures exist from the start, so the swap only changes which one is visible.
  background2_->setVisible(false);
}

void HovrinSplashLayer::onEnter() {
  after(PICTURE_TIME, [this] {
    hide1AndShow2();
    // Started from within the first timer, so the second picture gets its full time.
    after(PICTURE_TIME, [this] { splashCompleted(); });
  });
}

void HovrinSplashLayer::hide1AndShow2() {
  background1_->setVisible(false);
  background2_->setVisible(true);
}

void HovrinSplashLayer::splashCompleted() {
  G_ShellApp->enterLoadingScene();
}

void HovrinSplashScene::OnCreate() {
  BaseScene::OnCreate();
  add<HovrinSplashLayer>();
}

}  // namespace vorla::ddz
