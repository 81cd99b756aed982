#include <filesystem>

#include "engine/storage/FileSystem.h"
#include "engine/storage/Storage.h"
#include "support/engine/EngineTest.h"

namespace vorla::test {
namespace {

namespace fs = std::filesystem;

class StorageTest : public EngineTest {
protected:
  const std::string path = writable.path() + "/settings/values.json";
};

TEST_F(StorageTest, WhatIsFlushedOrAFrameOldSurvivesAKill) {
  Storage running(path);
  running.setInteger("gold", 9'007'199'254'740'993);
  running.setString("name", "玩家\"\n");
  EXPECT_TRUE(running.flush());
  EXPECT_EQ(Storage(path).getInteger("gold"), 9'007'199'254'740'993);
  EXPECT_EQ(Storage(path).getString("name"), "玩家\"\n");

  running.setBool("wifi", false);
  advance(FRAME_TIME);
  EXPECT_FALSE(Storage(path).getBool("wifi", true));
  EXPECT_EQ(Storage(path).getInteger("volume", 100), 100);
  EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(StorageTest, ACorruptFileIsSetAside) {
  ASSERT_TRUE(writeFile(path, R"({"gold": 5)"));
  Storage(path).setInteger("level", 2);
  EXPECT_EQ(readFile(path), R"({"level":2})");
  EXPECT_EQ(readFile(path + ".corrupt"), R"({"gold": 5)");
}

TEST_F(StorageTest, AFailedFlushIsReportedAndMadeUpFor) {
  Storage storage(path);
  fs::create_directories(path);
  storage.setInteger("gold", 5);
  EXPECT_FALSE(storage.flush());

  fs::remove(path);
  EXPECT_TRUE(storage.flush());
  EXPECT_EQ(Storage(path).getInteger("gold"), 5);
}

}  // namespace
}  // namespace vorla::test
