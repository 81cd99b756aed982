/*
 * Builds the login message from a LoginRequest and the settings, with the WeChat fields only when
 * a profile came with it.
 */
#include "app/lobby/mainmgr/native/LoginRequest.h"

#include <cctype>

#include <fmt/core.h>

#include "app/lobby/common/Settings.h"
#include "app/lobby/network/VorlaNetworkMgr.h"

namespace vorla {
namespace {

/// Stricter than the usual form encoding, which leaves "_" and "~" alone.
std::string FormEncode(std::string_view text) {
  std::string encoded;
  for (const char letter : text) {
    // std::isalnum is undefined for negative values other than EOF, which the bytes of non-ASCII
    // text would give where char is signed.
    const auto byte = static_cast<unsigned char>(letter);
    if (std::isalnum(byte) || letter == '.' || letter == '-') {
      encoded += letter;
    } else {
      // A space becomes a plus, any other byte a percent sign and two capital hex digits: "a_b c"
      // gives "a%5Fb+c".
      encoded += letter == ' ' ? "+" : fmt::format("%{:02X}", byte);
    }
  }
  return encoded;
}

}  // namespace

void SendLogin(const LoginRequest& request) {
  Json data = Json::object({{"uid", request.uid},
                            {"version", G_Settings->VORLA_VERSION},
                            {"channel", request.channel},
                            {"coreVersion", request.coreVersion},
                            {"device", G_Settings->DeviceName()},
                            {"way", request.way}});
  if (request.weChat) {
    data.set("is_wechat_login", true);
    // Only the picture's URL is form-encoded; the nickname goes as it came.
    data.set("wechat_picture", FormEncode(request.weChat->pictureUrl));
    data.set("wechat_nickname", request.weChat->nickname);
  }
  G_VorlaNetworkMgr->SendMsg(VorlaCommand::LOGIN, data);
}

}  // namespace vorla
