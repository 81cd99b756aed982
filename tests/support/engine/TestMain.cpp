#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/core/Fault.h"
#include "support/engine/ExpectedFault.h"

int main(int argc, char** argv) {
  // The tests keep to themselves whatever desktop they are started from. Given a display but no
  // session bus, the bus library that SDL loads leaks while it tries in vain to start one.
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  setenv("SDL_VIDEODRIVER", "offscreen", /*overwrite=*/1);
  setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/1);
  testing::InitGoogleMock(&argc, argv);
  const auto watching = vorla::observeFaults(vorla::test::ExpectedFault::judge);
  return RUN_ALL_TESTS();
}
