/*
 * Checks how many threads RasteriserThreads picks for a frame size and a processor count, and that
 * the object sets LP_NUM_THREADS only while it lives and only when the user has not.
 */
#include <cstdlib>
#include <string>

#include <gmock/gmock.h>

#include "engine/render/device/RasteriserThreads.h"

namespace vorla::test {
namespace {

constexpr const char* POOL = "LP_NUM_THREADS";

TEST(RasteriserThreads, AsManyAsTheLargestFrameNeedsAndTheProcessorsAllow) {
  struct Case {
    std::int64_t pixels;
    int processors;
    int threads;
  };
  // The cases fit one thread for each 1920 * 1080 / 4 = 518400 pixels begun, at most one a
  // processor and at least one: 1280 * 720 = 921600 gives 2, and 3840 * 2160 would give 16 but is
  // held to 15 or 8.
  const Case cases[] = {{1920 * 1080, 15, 4},
                        {1280 * 720, 15, 2},
                        {1920 * 1080 / 4 + 1, 15, 2},
                        {3840 * 2160, 15, 15},
                        {3840 * 2160, 8, 8},
                        {1920 * 1080, 1, 1},
                        {0, 4, 1},
                        {640 * 360, 0, 1}};
  for (const Case& each : cases) {
    EXPECT_EQ(RasteriserThreads::countFor(each.pixels, each.processors), each.threads)
        << each.pixels << " pixels on " << each.processors;
  }
}

TEST(RasteriserThreads, KeepsTheUsersSizeAndLeavesNoneOfItsOwnBehind) {
  // The environment belongs to the whole process, so a size set from outside has to go first, or
  // nothing would be chosen.
  unsetenv(POOL);
  {
    const RasteriserThreads pool(1920 * 1080);
    ASSERT_TRUE(pool.chosen());
    ASSERT_NE(std::getenv(POOL), nullptr);
    EXPECT_EQ(std::string(std::getenv(POOL)), std::to_string(*pool.chosen()));
  }
  EXPECT_EQ(std::getenv(POOL), nullptr) << "programs that it starts inherit no size";

  setenv(POOL, "7", 1);
  {
    const RasteriserThreads pool(1920 * 1080);
    EXPECT_FALSE(pool.chosen());
    EXPECT_STREQ(std::getenv(POOL), "7");
  }
  EXPECT_STREQ(std::getenv(POOL), "7");
  unsetenv(POOL);
}

}  // namespace
}  // namespace vorla::test
