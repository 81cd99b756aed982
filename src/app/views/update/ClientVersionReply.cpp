#include "app/views/update/ClientVersionReply.h"

#include "engine/core/encoding/Json.h"

namespace vorla {
namespace {

constexpr int HIGHEST_PORT = 65535;

std::optional<std::string> DecodeHost(const Json& json) {
  return json.textOr().empty() ? std::nullopt : json.text();
}

std::optional<int> DecodePort(const Json& json) {
  const int port = json.smallIntegerOr(0);
  return port >= 1 && port <= HIGHEST_PORT ? std::optional(port) : std::nullopt;
}

std::optional<host::PackageOffer> DecodePackage(const Json& json) {
  if (!json["avail"].flag()) return {};
  return host::PackageOffer{.url = json["apkurl"].textOr(),
                            .appId = json["appid"].textOr(),
                            .versionName = json["ver"].textOr(),
                            .versionCode = json["vercode"].integerOr(0),
                            .bytes = json["bytes"].integerOr(0),
                            .releaseNotes = json["desc"].textOr(),
                            .md5 = json["md5"].textOr(),
                            .package = json["package"].textOr()};
}

}  // namespace

ClientVersionReply ClientVersionReply::Decode(const Json& json) {
  return {.newResVersion = json["newResVersion"].textOr("1.0.0"),
          .is_maintenance = json["is_maintenance"].flag(),
          .maintenance_title = json["maintenance_title"].text(),
          .maintenance_content = json["maintenance_content"].text(),
          .host = DecodeHost(json["host"]),
          .port = DecodePort(json["port"]),
          .sdkUrl = json["sdkUrl"].text(),
          .apkup = DecodePackage(json["apkup"]),
          .versionUrl = json["versionUrl"].textOr(),
          .xmlFileUrl = json["xmlFileUrl"].textOr(),
          .force = json["force"].flag(),
          .msg = json["msg"].text()};
}

}  // namespace vorla
