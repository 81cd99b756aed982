#pragma once

#include <string>
#include <string_view>

namespace vorla {

/// An owner-only file that is written beside its place and moved there when it is whole, so that
/// a crash at any moment leaves the old content or the new. Without a commit nothing changes.
class AtomicFile {
public:
  /// Makes the missing folders. If that or the opening fails, so does every later step.
  explicit AtomicFile(std::string path);
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;
  ~AtomicFile();

  [[nodiscard]] bool append(std::string_view bytes);
  [[nodiscard]] bool commit();

private:
  bool fail();
  void discard();

  std::string _path;
  std::string _draftPath;
  int _descriptor = -1;
};

}  // namespace vorla
