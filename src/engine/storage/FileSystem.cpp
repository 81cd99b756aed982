/*
 * Resource names are checked as text, then tried in the search folders in order, and the outcome
 * is remembered, hit or miss, until `forgetLookups`. Changing the search path or writing through
 * the class clears that memory. Search folders are brought to one spelling first, so that equal
 * ones compare equal. The free functions take whole paths and leave the remembered lookups alone.
 */
#include "engine/storage/FileSystem.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Text.h"
#include "engine/storage/AtomicFile.h"

namespace vorla {
namespace {

namespace fs = std::filesystem;

bool onlyDescends(std::string_view path) {
  if (path.find('\\') != path.npos || path.find('\0') != path.npos) return false;
  // Whole steps are compared: "a/../b" splits into "a", ".." and "b" and fails, while "a..b"
  // passes.
  return std::ranges::count(split(path, '/'), "..") == 0;
}

/// The one spelling of a folder: absolute, and without a slash at its end.
std::string normalFolder(const fs::path& folder) {
  // Both "/data/res" and "/data/res/" become "/data/res/.", which normalises to "/data/res/" and
  // loses its last slash to `parent_path`.
  return fs::absolute(folder / ".").lexically_normal().parent_path();
}

}  // namespace

bool isSafeName(std::string_view name) {
  return !name.empty() && !name.starts_with('/') && onlyDescends(name);
}

std::optional<std::string> readFile(const std::string& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (error) return std::nullopt;

  std::string bytes(size, '\0');
  std::ifstream file(path, std::ios::binary);
  // If the file did not open, this read fails too, even for zero bytes; so does one that finds
  // less than the measured size.
  if (!file.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

OwnFile readOwnFile(const std::string& path, std::size_t mostBytes) {
  // `O_NONBLOCK` keeps the open from waiting on a pipe that has no writer. The type and size are
  // then asked of the descriptor, so the file that is checked is the one that is read.
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) {
    if (errno == ENOENT) return {};
    return {.state = OwnFile::State::Refused, .refusal = std::strerror(errno)};
  }
  OwnFile file{.state = OwnFile::State::Refused};
  struct stat status {};
  if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    file.refusal = "not a plain file";
  } else if (static_cast<std::uintmax_t>(status.st_size) > mostBytes) {
    file.refusal = fmt::format("{} bytes, more than {}", status.st_size, mostBytes);
  } else {
    file.bytes.resize(static_cast<std::size_t>(status.st_size));
    std::size_t done = 0;
    // A read may return less than was asked, so it repeats; a file that shrank meanwhile ends the
    // loop early, and the resize below drops the unfilled tail.
    while (done < file.bytes.size()) {
      const ssize_t count = ::read(descriptor, file.bytes.data() + done, file.bytes.size() - done);
      if (count < 0 && errno == EINTR) continue;
      if (count <= 0) break;
      done += static_cast<std::size_t>(count);
    }
    file.bytes.resize(done);
    file.state = OwnFile::State::Read;
  }
  ::close(descriptor);
  return file;
}

bool writeFile(const std::string& path, std::string_view bytes) {
  AtomicFile file(path);
  return file.append(bytes) && file.commit();
}

FileSystem::FileSystem(std::string resourceFolder, std::string writableFolder)
    : _resourceFolder(normalFolder(resourceFolder)), _writableFolder(normalFolder(writableFolder)) {
  addSearchPath("res");
}

std::string FileSystem::writablePath(std::string_view name) const {
  expect(isSafeName(name), fmt::format("\"{}\" is no safe name for a file", name));
  return fmt::format("{}/{}", _writableFolder, name);
}

bool FileSystem::write(std::string_view name, std::string_view bytes) {
  forgetLookups();
  return writeFile(writablePath(name), bytes);
}

void FileSystem::addSearchPath(std::string_view folder, Place place) {
  expect(onlyDescends(folder), fmt::format("\"{}\" is no safe name for a search path", folder));
  const std::string path = normalFolder(fs::path(_resourceFolder) / folder);
  // Erasing first makes a repeated folder move: with A, B on the path, adding B at the front gives
  // B, A.
  std::erase(_searchPaths, path);
  _searchPaths.insert(place == Place::Front ? _searchPaths.begin() : _searchPaths.end(), path);
  forgetLookups();
}

std::optional<std::string> FileSystem::find(std::string_view name) const {
  auto known = _lookups.find(name);
  if (known == _lookups.end()) known = _lookups.emplace(name, search(name)).first;
  return known->second;
}

std::optional<std::string> FileSystem::read(std::string_view name) const {
  const auto path = find(name);
  return path ? readFile(*path) : std::nullopt;
}

std::optional<std::string> FileSystem::search(std::string_view name) const {
  if (!isSafeName(name)) return std::nullopt;
  for (const std::string& folder : _searchPaths) {
    std::string path = fmt::format("{}/{}", folder, name);
    // A folder of that name, or an error while asking, counts as no match, and the next search
    // folder is tried.
    if (std::error_code ignored; fs::is_regular_file(path, ignored)) return path;
  }
  return std::nullopt;
}

}  // namespace vorla
