#pragma once

#include <string>

namespace vorla::test {

std::string sourceFolder();

/// Holds the baked "res" folder.
std::string buildFolder();

/// A new, empty folder that is deleted with this object.
class TemporaryFolder {
public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::string& path() const { return _path; }

private:
  std::string _path;
};

}  // namespace vorla::test
