/*
 * Plays the director and the account back end of the stand-alone Doudizhu on a web peer. The
 * program is started with the director's address from arguments, and the director's reply names
 * the addresses for registration and orders as well as the Doudizhu server's host and port.
 * Registrations are checked only for complete forms, and each accepted one gets a fixed reply.
 */
#include "peers/shell/ShellBackEnd.h"

#include <algorithm>
#include <initializer_list>

#include "peers/Loopback.h"

namespace vorla::test {
namespace {

constexpr int ACCEPTED = 0;
constexpr int INCOMPLETE = 1;

// Each reply has the same three fields, so a refusal carries an empty data object too.
WebAnswer reply(int code, const Json& data = Json::object(), std::string_view msg = {}) {
  return {.body = Json::object({{"code", code}, {"data", data}, {"msg", msg}}).dump()};
}

/// Answers a form that holds every named value, and refuses one that lacks any.
WebPeer::Handler registration(std::initializer_list<const char*> names, Json data) {
  std::vector<std::string> needed(names.begin(), names.end());
  return [needed = std::move(needed), data = std::move(data)](const WebRequest& request) {
    const bool complete = std::ranges::all_of(needed, [&](const std::string& name) {
      const auto value = request.form.find(name);
      // A field that is present but empty counts as lacking.
      return value != request.form.end() && !value->second.empty();
    });
    return complete ? reply(ACCEPTED, data) : reply(INCOMPLETE, Json::object(), "表单不完整");
  };
}

}  // namespace

ShellBackEnd::ShellBackEnd(WebPeer& web, const DoudizhuPeer& doudizhu)
    : _web(web), _doudizhu(doudizhu) {
  answerAll();
}

void ShellBackEnd::answerAll() {
  // The reply is built for each request, and the handler keeps this pointer, so the object must
  // stay in place while the web peer serves.
  _web.answerWith(DIRECTOR, [this](const WebRequest&) { return reply(ACCEPTED, configuration()); });
  _web.answerWith(DEVICES, registration({"d", "u", "v", "c", "e"}, Json::object({{"uid", 10001}})));
  _web.answerWith(FIRM_ACCOUNTS,
                  registration({"d", "a", "p", "v", "c", "t"}, Json::object({{"uid", 10001}})));
  _web.answerWith(PACKAGES, registration({"ver", "name", "channel", "udid"},
                                         Json::object({{"resource", "none"}})));
}

Json ShellBackEnd::configuration() const {
  return Json::object({{"reg", _web.url(DEVICES)},
                       {"pendrareg", _web.url(FIRM_ACCOUNTS)},
                       {"createorder", _web.url(ORDERS)},
                       {"host", LOOPBACK},
                       {"port", _doudizhu.port()}});
}

std::string ShellBackEnd::packagesUrl() const {
  const std::string_view packages = PACKAGES;
  // Drops the last part of the path: /a/b would give /a.
  return _web.url(packages.substr(0, packages.rfind('/')));
}

std::vector<std::string> ShellBackEnd::arguments() const {
  return {"--director-url", _web.url(), "--update-host", packagesUrl(), "--test-setup", "stand-in"};
}

}  // namespace vorla::test
