/*
 * Checks the parts of an update that work on files: comparing versions, reading the list of files,
 * unpacking an archive and swapping new files into the store. The first two groups of tests work
 * on text and bytes in memory. The staging tests use a real temporary folder, where files are
 * added beside the store and reach it only with a commit.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "engine/storage/FileSystem.h"
#include "host/update/Archive.h"
#include "host/update/Staging.h"
#include "host/update/UpdateFormat.h"
#include "support/UpdateSite.h"
#include "support/engine/Folders.h"

namespace vorla::test {
namespace {

namespace fs = std::filesystem;
using namespace host;
using Files = std::map<std::string, std::string>;

// Gives the unpacked files, or nothing if the archive is refused, even when some files had already
// been handed over. The allowance is in bytes.
std::optional<Files> unpack(std::string_view zip, std::int64_t allowance = 1000) {
  Files files;
  const auto keep = [&files](const std::string& name, std::string_view content) {
    // Answers false for a name that came before, since emplace does not overwrite.
    return files.emplace(name, content).second;
  };
  return unpackArchive(zip, allowance, keep) ? std::optional(files) : std::nullopt;
}

TEST(UpdateFormat, VersionsAreComparedNumberByNumber) {
  // As text "2.10.0" would sort before "2.9.9", but as numbers 10 is above 9. Parts that are left
  // out count as zero, so 2.3.0 is no newer than 2.3.
  EXPECT_TRUE(isNewerVersion("2.10.0", "2.9.9"));
  EXPECT_TRUE(isNewerVersion("2.3.0.1", "2.3"));
  EXPECT_FALSE(isNewerVersion("2.3.0", "2.3"));
  EXPECT_FALSE(isNewerVersion("2.2.9", "2.3.0"));
}

TEST(UpdateFormat, OneUnsoundEntrySpoilsTheList) {
  // 300 << 20 is 300 MiB. One such entry passes and two, 600 MiB together, do not.
  const Json sound =
      Json::object({{"path", "res/a.png"}, {"size", 300 << 20}, {"sha256", std::string(64, 'a')}});
  const auto read = [](const std::vector<Json>& entries) {
    return readSyncList(Json::object({{"files", Json::array(entries)}}).dump());
  };
  EXPECT_TRUE(read({sound}));
  EXPECT_FALSE(read({sound, sound})) << "too much in all";
  // Each row spoils one field of a sound entry, and {} stands for null. The entry is copied before
  // it is changed, so no row inherits the fault of the one before.
  for (const auto& [key, value] : std::vector<Json::Member>{{"path", "../a"},
                                                            {"path", "/etc/a"},
                                                            {"path", "a\\b"},
                                                            {"size", {}},
                                                            {"size", -1},
                                                            {"sha256", {}}}) {
    EXPECT_FALSE(read({Json(sound).set(key, value)})) << key << " " << value.dump();
  }
  EXPECT_FALSE(readSyncList("<html>"));
}

TEST(UpdateFormat, FilesLieBesideTheirList) {
  // The slash in the query must not count as the end of the folder. Slashes in the file's path
  // stay, while a blank and a question mark are escaped, or the latter would begin a query.
  EXPECT_EQ(addressBeside("http://h/up/list.json?from=a/b", "res/a b?.png"),
            "http://h/up/res/a%20b%3F.png");
}

TEST(Archive, GivesItsFilesAndRefusesWhatIsUnsafe) {
  const std::string sound = makeZip({{"res/", "", S_IFDIR}, {"res/a", "one"}, {"b", ""}});
  // The folder's own entry is accepted but is not handed over as a file.
  EXPECT_EQ(unpack(sound), (Files{{"res/a", "one"}, {"b", ""}}));

  EXPECT_FALSE(unpack(makeZip({{"res/../../a", "x"}})));
  EXPECT_FALSE(unpack(makeZip({{"/tmp/a", "x"}})));
  EXPECT_FALSE(unpack(makeZip({{"link", "/etc", S_IFLNK}})));
  // Each file would fit the allowance of 1000 bytes, but the two make 1200.
  EXPECT_FALSE(unpack(makeZip({{"a", std::string(600, 'a')}, {"b", std::string(600, 'b')}})));
  // A zip has its directory at the end, so half an archive has lost it.
  EXPECT_FALSE(unpack(sound.substr(0, sound.size() / 2)));
  EXPECT_FALSE(unpack(""));

  std::string altered = sound;
  // This relies on makeZip storing the content uncompressed, as "one" could not be found
  // otherwise. The changed byte no longer fits the entry's checksum.
  altered[altered.find("one")] = 'x';
  EXPECT_FALSE(unpack(altered));
}

class StagingTest : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(writeFile(store + "/res/kept", "old") && writeFile(store + "/res/changed", "old"));
  }

  TemporaryFolder folder;
  // Built from folder, which must stay declared before it.
  std::string store = folder.path() + "/store";
};

TEST_F(StagingTest, TwoUpdatesSideBySideBothArriveAndOnlyOnCommit) {
  Staging first(store);
  Staging second(store);
  ASSERT_TRUE(first.add("res/changed", "new") && second.add("res/added", "new"));
  EXPECT_EQ(readFile(store + "/res/changed"), "old");

  // The second staging was opened before the first was committed, yet its commit must keep the
  // first one's change.
  ASSERT_TRUE(first.commit() && second.commit());
  EXPECT_EQ(readFile(store + "/res/kept"), "old");
  EXPECT_EQ(readFile(store + "/res/changed"), "new");
  EXPECT_EQ(readFile(store + "/res/added"), "new");
}

TEST_F(StagingTest, AFileInAFoldersPlaceFailsAndChangesNothing) {
  Staging staging(store);
  // The store has a folder of that name. Adding the file succeeds, and the clash shows only at the
  // commit.
  ASSERT_TRUE(staging.add("res", "a file"));
  EXPECT_FALSE(staging.commit());
  EXPECT_EQ(readFile(store + "/res/kept"), "old");
}

TEST_F(StagingTest, AKillInTheMiddleOfTheSwapIsUndoneAtTheNextStart) {
  // Sets up by hand what a kill between the two renames leaves: a staged file, the old store moved
  // aside and no store in its place.
  ASSERT_TRUE(writeFile(store + ".staging/left/next/res/changed", "new"));
  fs::rename(store, store + ".previous");

  Staging::recover(store);
  EXPECT_EQ(readFile(store + "/res/changed"), "old");
  // The store alone is left, so the staged files and the moved folder are both gone.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1);
}

}  // namespace
}  // namespace vorla::test
