/*
 * Starts the hall by replacing the current scene with a MainScene.
 */
#include "app/views/MyApp.h"

#include "app/views/MainScene.h"
#include "engine/scene/Director.h"

namespace vorla {

void MyApp::run() {
  G_Director->replaceScene(create<MainScene>());
}

}  // namespace vorla
