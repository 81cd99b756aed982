#pragma once

#include <string>
#include <vector>

#include "peers/WebPeer.h"
#include "peers/doudizhu/DoudizhuPeer.h"

namespace vorla::test {

/// The stand-alone Doudizhu's configuration director and account back end, on a stand-in web
/// server. The director names the back end's addresses and the Doudizhu server; the back end
/// registers a device and a device firm's account when every value of the form is there, refuses
/// one that lacks any, and offers no newer package.
class ShellBackEnd {
public:
  static constexpr const char* DIRECTOR = "/clientConfig/host.php";
  static constexpr const char* DEVICES = "/account/reg.php";
  static constexpr const char* FIRM_ACCOUNTS = "/account/pendrareg.php";
  static constexpr const char* ORDERS = "/account/createorder.php";
  static constexpr const char* PACKAGES = "/packages/index.php";

  ShellBackEnd(WebPeer& web, const DoudizhuPeer& doudizhu);
  ShellBackEnd(const ShellBackEnd&) = delete;
  ShellBackEnd& operator=(const ShellBackEnd&) = delete;

  /// Answers every address as above again, in place of what a test has set.
  void answerAll();

  /// The options that lead the program here.
  std::vector<std::string> arguments() const;

  /// The update host, below which the package question is asked.
  std::string packagesUrl() const;

  /// What the director answers: the endpoint list.
  Json configuration() const;

private:
  WebPeer& _web;
  const DoudizhuPeer& _doudizhu;
};

}  // namespace vorla::test
