#pragma once

#include <string>
#include <vector>

#include <sys/stat.h>

#include "peers/WebPeer.h"

namespace vorla::test {

struct ZipEntry {
  std::string name;
  std::string content;
  mode_t type = S_IFREG;
};

std::string makeZip(const std::vector<ZipEntry>& entries);

/// Publishes an update in one folder of the stand-in web server, as docs/updates.md describes.
class UpdateSite {
public:
  UpdateSite(WebPeer& web, std::string folder, const std::string& version);

  /// Serves the bytes and adds them to the sync list; a ".zip" is listed as an archive.
  void add(const std::string& path, const std::string& bytes);

  const Json& files() const { return _files; }
  std::string versionUrl() const { return _web.url(_folder + "/version.json"); }
  std::string syncListUrl() const { return _web.url(_folder + "/files.json"); }

private:
  WebPeer& _web;
  std::string _folder;
  Json _files = Json::array();
};

}  // namespace vorla::test
