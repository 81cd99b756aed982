#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/core/Fault.h"
#include "support/engine/ExpectedFault.h"

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "offscreen", /*overwrite=*/1);
  setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/1);
  testing::InitGoogleMock(&argc, argv);
  const auto watching = vorla::observeFaults(vorla::test::ExpectedFault::judge);
  return RUN_ALL_TESTS();
}
