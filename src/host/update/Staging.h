#pragma once

#include <string>
#include <string_view>

namespace vorla::host {

/// Gathers an update's files beside the store folder, and then puts all of them in at once.
/// Without a commit, the store never changes.
class Staging {
public:
  /// Undoes what a killed update left behind. Call it at start, before the store is read.
  static void recover(const std::string& store);

  /// If the staging folder cannot be made, every later step fails.
  explicit Staging(std::string store);
  Staging(const Staging&) = delete;
  Staging& operator=(const Staging&) = delete;
  ~Staging();

  bool isUsable() const { return !_folder.empty(); }

  /// A place for a download that is not yet checked.
  std::string scratchPath() const { return _folder + "/download"; }

  [[nodiscard]] bool add(std::string_view name, std::string_view content);
  [[nodiscard]] bool commit();

private:
  std::string nextStore() const { return _folder + "/next"; }

  std::string _store;
  std::string _folder;
};

}  // namespace vorla::host
