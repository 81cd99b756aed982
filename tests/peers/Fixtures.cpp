/*
 * Gathers the members of a folder's JSON files into one list, in which equal names stay separate
 * entries.
 */
#include "peers/Fixtures.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/storage/FileSystem.h"

namespace vorla::test {

std::vector<Json::Member> loadFixtures(const std::string& folder) {
  namespace fs = std::filesystem;
  // A directory is listed in no fixed order, so the set sorts the paths.
  const std::set<fs::path> files(fs::directory_iterator(fs::path(VORLA_FIXTURES_DIR) / folder), {});

  std::vector<Json::Member> fixtures;
  for (const fs::path& file : files) {
    if (file.extension() != ".json") continue;
    // An unreadable file becomes an empty text, which is no JSON and so fails below with the
    // file's name.
    const auto json = Json::parse(readFile(file).value_or(""));
    expect(json && json->isObject(), file.string() + " is not a JSON object");
    std::ranges::move(json->members(), std::back_inserter(fixtures));
  }
  return fixtures;
}

}  // namespace vorla::test
