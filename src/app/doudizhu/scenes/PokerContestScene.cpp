/*
 * Attaches the scene components, then adds the contest table for its room, and detaches the
 * components on exit.
 */
#include "app/doudizhu/scenes/PokerContestScene.h"

#include "app/doudizhu/components/SceneComponents.h"
#include "app/doudizhu/controllers/contest/PokerContestLayerController.h"

namespace vorla::ddz {

void PokerContestScene::OnCreate() {
  attachSceneComponents();
  add<PokerContestLayerController>(_room);
}

void PokerContestScene::onExit() {
  detachSceneComponents();
}

}  // namespace vorla::ddz
