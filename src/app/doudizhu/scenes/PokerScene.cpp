/*
 * Puts a contest or a coin table on the scene, according to its kind, after attaching the shared
 * components, which it detaches on exit. The table's handle is set during creation, so layer() has
 * no table to give before that.
 */
#include "app/doudizhu/scenes/PokerScene.h"

#include "app/doudizhu/components/SceneComponents.h"
#include "app/doudizhu/controllers/coins/PokerCoinLayerController.h"
#include "app/doudizhu/controllers/contest/PokerContestLayerController.h"

namespace vorla::ddz {

void PokerScene::OnCreate() {
  attachSceneComponents(Handle<Node>(*this));
  if (_kind == Kind::Contest) {
    _layer = add<PokerContestLayerController>(_room);
  } else {
    _layer = add<PokerCoinLayerController>(_room);
  }
}

void PokerScene::onExit() {
  detachSceneComponents();
}

}  // namespace vorla::ddz
