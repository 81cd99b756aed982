/*
 * Gives tests the source and build folders and temporary folders of their own.
 */
#include "support/engine/Folders.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace vorla::test {

std::string sourceFolder() {
  return VORLA_SOURCE_DIR;
}

std::string buildFolder() {
  return VORLA_BUILD_DIR;
}

TemporaryFolder::TemporaryFolder()
    : _path(std::filesystem::temp_directory_path() / "vorla-XXXXXX") {
  // mkdtemp() replaces the X's in place, so _path then holds the real name.
  if (!mkdtemp(_path.data())) throw std::runtime_error("cannot make the folder " + _path);
}

TemporaryFolder::~TemporaryFolder() {
  // With an error code, a failed deletion does not throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

}  // namespace vorla::test
