/*
 * Checks what a Storage leaves on disk by opening a second one on the same path, as a restarted
 * program would, while the first still runs. Values set are written after a frame on another
 * thread, or by a flush that waits for the outcome and reports it. Some tests pass their own write
 * function to slow that write down or make it fail.
 */
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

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
  // This is 2^53 + 1, which a double cannot hold: passed through one, it would come back as
  // ...992.
  running.setInteger("gold", 9'007'199'254'740'993);
  running.setString("name", "玩家\"\n");
  EXPECT_TRUE(running.flush());
  EXPECT_EQ(Storage(path).getInteger("gold"), 9'007'199'254'740'993);
  EXPECT_EQ(Storage(path).getString("name"), "玩家\"\n");

  running.setBool("wifi", false);
  advance(FRAME_TIME);
  // Without a flush, as soon as the disk has it.
  for (int looks = 0; looks < 500 && Storage(path).getBool("wifi", true); ++looks) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_FALSE(Storage(path).getBool("wifi", true));
  EXPECT_EQ(Storage(path).getInteger("volume", 100), 100);
  EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

/// The disk may take a long moment to confirm a write while other programs write much: the frames
/// go on meanwhile, and the file ends with the latest values.
TEST_F(StorageTest, ASlowDiskHoldsUpNoFrame) {
  std::mutex mutex;
  std::condition_variable diskDone;
  bool diskIsSlow = true;
  std::vector<std::thread::id> writers;
  // Declared after the mutex and the other things its writer uses, so it is destroyed before them.
  Storage storage(path, [&](const std::string& file, std::string_view bytes) {
    std::unique_lock lock(mutex);
    writers.push_back(std::this_thread::get_id());
    // Waiting releases the mutex, which lets the test change the flag. The limit keeps a write
    // made on the test's own thread from hanging it.
    diskDone.wait_for(lock, std::chrono::seconds(5), [&] { return !diskIsSlow; });
    return writeFile(file, bytes);
  });
  storage.setInteger("gold", 1);
  advance(FRAME_TIME);
  storage.setInteger("gold", 2);
  advance(FRAME_TIME);
  {
    // Held just for the change, since the writer needs the mutex to go on and the flush below
    // waits for the writer.
    const std::scoped_lock lock(mutex);
    diskIsSlow = false;
  }
  diskDone.notify_all();

  EXPECT_TRUE(storage.flush());
  EXPECT_EQ(Storage(path).getInteger("gold"), 2);
  const std::scoped_lock lock(mutex);
  ASSERT_FALSE(writers.empty());
  for (const std::thread::id writer : writers) {
    EXPECT_NE(writer, std::this_thread::get_id());
  }
}

TEST_F(StorageTest, AFileThatCannotBeOursIsSetAsideUnread) {
  const std::string elsewhere = writable.path() + "/elsewhere.json";
  ASSERT_TRUE(writeFile(elsewhere, R"({"gold":7})"));
  // Well-formed but over 8 MiB, so its size alone must rule it out.
  const std::string huge = R"({"gold":7,"x":")" + std::string(8 << 20, 'x') + R"("})";
  const std::function<void()> plants[] = {
      [&] { ASSERT_TRUE(writeFile(path, R"({"gold": 5)")); },
      [&] { ASSERT_TRUE(writeFile(path, huge)); },
      [&] { fs::create_symlink(elsewhere, path); },
  };
  for (const auto& plant : plants) {
    // Removing a symbolic link leaves its target alone, so the file elsewhere outlasts the rounds.
    fs::remove(path);
    fs::remove(path + ".corrupt");
    plant();
    Storage storage(path);
    EXPECT_EQ(storage.getInteger("gold"), 0);
    storage.setInteger("level", 2);
    EXPECT_TRUE(storage.flush());
    EXPECT_EQ(readFile(path), R"({"level":2})");
    EXPECT_TRUE(fs::exists(fs::symlink_status(path + ".corrupt")));
  }
  // Neither setting the link aside nor writing the new values went through to its target.
  EXPECT_EQ(readFile(elsewhere), R"({"gold":7})");
}

TEST_F(StorageTest, AFailedFlushIsReportedAndMadeUpFor) {
  Storage storage(path);
  // A folder in the file's place makes the write fail. Once it is gone, the flush succeeds without
  // the value being set again.
  fs::create_directories(path);
  storage.setInteger("gold", 5);
  EXPECT_FALSE(storage.flush());

  fs::remove(path);
  EXPECT_TRUE(storage.flush());
  EXPECT_EQ(Storage(path).getInteger("gold"), 5);

  // A frame's write that fails is made up for by the next flush, as the one on leaving.
  std::atomic<int> writes = 0;
  Storage failing(path, [&writes](const std::string& file, std::string_view bytes) {
    // The first write fails without touching the file and later ones go through.
    return writes++ > 0 && writeFile(file, bytes);
  });
  failing.setInteger("gold", 6);
  advance(FRAME_TIME);
  // Waits up to five seconds for the frame's write to be tried, as otherwise the flush could be
  // the one that fails.
  for (int looks = 0; looks < 500 && writes == 0; ++looks) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_EQ(writes, 1);
  EXPECT_TRUE(failing.flush());
  EXPECT_EQ(Storage(path).getInteger("gold"), 6);
}

}  // namespace
}  // namespace vorla::test
