/*
 * Takes slots of random size for 2000 rounds and checks that they stay inside the square and never
 * overlap.
 */
#include <gmock/gmock.h>

#include "engine/core/Random.h"
#include "engine/render/device/ShelfPacker.h"

namespace vorla::test {
namespace {

constexpr int SIDE = 256;

TEST(ShelfPacker, SlotsNeverOverlapAndAllRoomComesBack) {
  Random random(1);
  ShelfPacker packer(SIDE);
  std::vector<PixelRect> taken;
  for (int round = 0; round < 2000; ++round) {
    if (const auto slot = packer.take(random.between(1, 90), random.between(1, 70))) {
      ASSERT_LE(std::max(slot->x + slot->width, slot->y + slot->height), SIDE);
      ASSERT_TRUE(std::ranges::none_of(taken, [&](auto other) { return overlap(*slot, other); }));
      taken.push_back(*slot);
    } else {
      // When nothing fits, one held slot goes back, so later rounds have to pack into the gaps.
      const PixelRect oldSlot = random.pick(taken);
      std::erase(taken, oldSlot);
      packer.giveBack(oldSlot);
    }
  }
  for (const PixelRect& slot : taken) {
    packer.giveBack(slot);
  }
  // Succeeds only if the returned slots have merged into one free square again.
  EXPECT_TRUE(packer.take(SIDE, SIDE));
}

}  // namespace
}  // namespace vorla::test
