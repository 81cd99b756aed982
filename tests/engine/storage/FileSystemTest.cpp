/*
 * Checks file lookup, path limits and digests on a FileSystem rooted in a temporary folder, with
 * its writable folder inside that. Reads go through the search paths in order and writes land in
 * the writable folder, so an updated file can hide a built-in one.
 */
#include "engine/core/encoding/Digest.h"
#include "engine/storage/FileSystem.h"
#include "support/engine/EngineTest.h"

namespace vorla::test {
namespace {

class FileSystemTest : public testing::Test {
protected:
  TemporaryFolder root;
  FileSystem files{root.path(), root.path() + "/data/"};
};

TEST_F(FileSystemTest, TheFirstFolderThatHasTheFileWins) {
  ASSERT_TRUE(writeFile(root.path() + "/res/hall/a.txt", "built in"));
  EXPECT_FALSE(files.exists("hall"));
  EXPECT_FALSE(files.exists("a.txt"));
  files.addSearchPath("res/hall/");
  files.addSearchPath(files.writablePath("update"), FileSystem::Place::Front);
  EXPECT_EQ(files.read("a.txt"), "built in");

  ASSERT_TRUE(files.write("update/a.txt", "updated"));
  EXPECT_EQ(files.read("a.txt"), "updated");

  // Adding a folder again, with or without its last slash, moves it instead of listing it twice:
  // three paths remain, counting the one there from the start.
  files.addSearchPath("res/hall", FileSystem::Place::Front);
  EXPECT_EQ(files.read("a.txt"), "built in");
  EXPECT_EQ(files.searchPaths().size(), 3);
}

TEST_F(FileSystemTest, NoNameLeadsOutOfItsFolder) {
  const std::string secret = root.path() + "/secret";
  ASSERT_TRUE(writeFile(secret, "x"));
  ASSERT_TRUE(writeFile(root.path() + "/res/a/b..c", "x"));
  EXPECT_TRUE(files.exists("a/b..c"));

  const std::vector<std::string> names{
      "../secret", "a/../../secret", secret, "a\\b", "", std::string("a/b..c\0.png", 11)};
  for (const std::string& name : names) {
    EXPECT_FALSE(files.exists(name)) << name;
    EXPECT_THROW(files.writablePath(name), Fault) << name;
  }
  EXPECT_THROW(files.addSearchPath(files.writableFolder() + "/update/../.."), Fault);
}

TEST_F(FileSystemTest, DigestsOfTextsAndFilesAreTheStandardOnes) {
  ASSERT_TRUE(files.write("abc", "abc"));
  EXPECT_EQ(md5({}), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(md5OfFile(files.writablePath("abc")), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(sha256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(sha256OfFile(files.writablePath("abc")), sha256("abc"));
  // A file that cannot be read has no digest, not that of an empty text.
  EXPECT_FALSE(md5OfFile(files.writablePath("missing")));
}

}  // namespace
}  // namespace vorla::test
