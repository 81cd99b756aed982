/*
 * Walks one cache with a budget of 100 through a series of additions, while the set `playing`
 * decides which sounds may not be dropped.
 */
#include <set>

#include <gtest/gtest.h>

#include "engine/audio/EffectCache.h"

namespace vorla::test {
namespace {

TEST(EffectCacheTest, KeepsWithinItsBudgetByDroppingTheLongestUnplayedThatIsSilent) {
  std::set<std::string> playing;
  EffectCache<std::string> cache(
      100, [&playing](const std::string& sound) { return playing.contains(sound); });
  cache.add("a.mp3", "a", 40);
  cache.add("b.mp3", "b", 40);
  // Finding "a" counts as playing it, which leaves "b" as the longest unplayed.
  EXPECT_EQ(*cache.find("a.mp3"), "a");

  playing = {"b"};
  cache.add("c.mp3", "c", 40);
  EXPECT_FALSE(cache.holds("a.mp3")) << "b is older, but still playing";
  EXPECT_TRUE(cache.holds("b.mp3"));
  EXPECT_EQ(cache.bytes(), 80);

  playing = {"b", "c"};
  EXPECT_EQ(cache.add("d.mp3", "d", 90), "d");
  EXPECT_EQ(cache.bytes(), 170) << "what plays stays, over the budget, and so does the newest";
  playing.clear();
  // The total reaches 180; dropping "b" and then "c" brings it to exactly 100, which is within the
  // budget, so "d" stays.
  cache.add("e.mp3", "e", 10);
  EXPECT_EQ(cache.bytes(), 100);
  EXPECT_EQ(cache.find("b.mp3"), nullptr);
  EXPECT_EQ(cache.find("c.mp3"), nullptr);
  EXPECT_EQ(*cache.find("d.mp3"), "d");
}

}  // namespace
}  // namespace vorla::test
