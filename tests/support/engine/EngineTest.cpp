/*
 * Starts a silent engine with a fixed seed and clock, so that runs repeat, and steps it frame by
 * frame.
 */
#include "support/engine/EngineTest.h"

#include "engine/storage/FileSystem.h"

namespace vorla::test {

void advance(Seconds duration) {
  for (auto frames = framesIn(duration); frames > 0; --frames) {
    G_Director->step();
  }
}

EngineTest::EngineTest()
    : engine({.resourceFolder = buildFolder(),
              .writableFolder = writable.path(),
              .seed = 1,
              .steppedClock = TEST_TIME,
              .silent = true}) {
  G_Files->addSearchPath("res/share");
  G_Director->replaceScene(create<Node>());
  // The step lets the director take up the new scene before runningScene() is asked for it.
  G_Director->step();
  scene = G_Director->runningScene();
}

}  // namespace vorla::test
