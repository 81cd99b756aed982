#include <chrono>
#include <condition_variable>
#include <mutex>

#include <gtest/gtest.h>

#include "app/lobby/common/Milestones.h"
#include "engine/storage/FileSystem.h"
#include "support/engine/EngineTest.h"

namespace vorla::test {
namespace {

using Milestones = EngineTest;

/// A hint's milestone is reached at a table, in the middle of a hand: a machine whose disk is busy
/// took a frame there 0.1-1.4 s to confirm the write.
TEST_F(Milestones, AreNotedWithoutWaitingForTheDisk) {
  std::mutex mutex;
  std::condition_variable diskDone;
  bool diskIsSlow = true;
  bool written = false;
  const std::string path = G_Files->writablePath("slow_milestones.json");
  Storage& own = *G_Storage;
  {
    Storage slowDisk(path, [&](const std::string& file, std::string_view bytes) {
      std::unique_lock lock(mutex);
      diskDone.wait_for(lock, std::chrono::seconds(2), [&] { return !diskIsSlow; });
      written = true;
      return writeFile(file, bytes);
    });
    G_Storage.publish(&slowDisk);
    MarkReached("hint_seen");
    advance(FRAME_TIME);
    EXPECT_TRUE(HasReached("hint_seen"));
    {
      const std::scoped_lock lock(mutex);
      EXPECT_FALSE(written) << "the frame waited for the disk";
      diskIsSlow = false;
    }
    diskDone.notify_all();
    EXPECT_TRUE(slowDisk.flush());
    G_Storage.publish(&own);
  }
  EXPECT_EQ(Storage(path).getInteger("hint_seen"), 1);
}

}  // namespace
}  // namespace vorla::test
