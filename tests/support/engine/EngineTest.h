#pragma once

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/scene/Director.h"
#include "support/engine/Folders.h"

namespace vorla::test {

/// Saturday 2026-01-03, 20:00:00 in China.
inline constexpr Clock::Stepped TEST_TIME{.start = 1'767'441'600, .utcOffsetSeconds = 8 * 3600};

/// Lets whole frames pass.
void advance(Seconds duration);

/// An engine without a window, on a stepped clock and a seed, running an empty scene.
class EngineTest : public testing::Test {
protected:
  EngineTest();

  TemporaryFolder writable;
  Engine engine;
  Handle<Node> scene;
};

}  // namespace vorla::test
