/*
 * Checks that opening the log does not write through a symbolic link, and that a full log is moved
 * to numbered files of which two are kept.
 */
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/storage/FileSystem.h"
#include "support/engine/EngineTest.h"

namespace vorla::test {
namespace {

namespace fs = std::filesystem;

using LogTest = EngineTest;

TEST_F(LogTest, TheFileIsNeverALinkAndMovesAsideWhenFull) {
  const std::string path = writable.path() + "/vorla.log";
  const std::string elsewhere = writable.path() + "/elsewhere";
  ASSERT_TRUE(writeFile(elsewhere, "kept\n"));
  fs::create_symlink(elsewhere, path);
  openLogFile(path);
  logWarning("planted");
  closeLogFile();
  EXPECT_EQ(readFile(elsewhere), "kept\n");

  fs::remove(path);
  openLogFile(path);
  const std::string line(1000, 'x');
  // The text alone is 2,500,000 bytes, more than two files of 1 << 20 bytes and less than three,
  // so the log moves aside twice.
  for (int count = 0; count < 2500; ++count) {
    logInfo("{}", line);
  }
  closeLogFile();
  EXPECT_LE(fs::file_size(path), 1 << 20);
  EXPECT_GT(fs::file_size(writable.path() + "/vorla.1.log"), 1 << 19);
  EXPECT_TRUE(fs::exists(writable.path() + "/vorla.2.log"));
  EXPECT_FALSE(fs::exists(writable.path() + "/vorla.3.log"));
  EXPECT_EQ(readFile(elsewhere), "kept\n");
}

}  // namespace
}  // namespace vorla::test
