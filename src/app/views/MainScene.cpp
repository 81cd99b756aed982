/*
 * Sizes the scene to the design resolution and centres the hall's root in it.
 */
#include "app/views/MainScene.h"

#include "app/lobby/mainmgr/VorlaMainMgr.h"
#include "engine/scene/Director.h"

namespace vorla {

void MainScene::OnCreate() {
  setSize(DESIGN_RESOLUTION);
  addCentered(create<VorlaMainMgr>());
}

}  // namespace vorla
