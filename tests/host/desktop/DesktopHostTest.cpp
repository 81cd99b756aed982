/*
 * Runs the desktop host against a scripted web server and checks what it reports through its
 * signals. Each test starts recording the signals first, then calls the host, and lets run() carry
 * the work out before it looks at the records. Covered are the guest login, requests that the
 * desktop refuses, and the check of a downloaded package.
 */
#include <gmock/gmock.h>

#include "engine/core/Text.h"
#include "engine/core/encoding/Digest.h"
#include "host/Accounts.h"
#include "host/Device.h"
#include "host/LoginManager.h"
#include "host/Packages.h"
#include "host/Payment.h"
#include "host/desktop/DesktopHost.h"
#include "peers/WebPeer.h"
#include "support/engine/NetworkTest.h"

namespace vorla::test {
namespace {

using namespace testing;
using Status = host::DownloadReport::Status;

class DesktopHostTest : public NetworkTest {
protected:
  DesktopHostTest() { peers = {&web}; }

  /// Every value that the signal emits from now on.
  template <class Value>
  std::vector<Value>& record(Signal<Value>& signal) {
    // Shared with the slot, which keeps the vector alive after this function returns, so the
    // reference stays good while the slot is connected.
    const auto values = std::make_shared<std::vector<Value>>();
    _listening.push_back(
        signal.connect([values](const Value& value) { values->push_back(value); }));
    return *values;
  }

  WebPeer web;
  host::DesktopHost desktop{223};

private:
  // Held by the fixture, so recording lasts for the whole test. Declared after the host, and
  // therefore released before it.
  std::vector<Subscription> _listening;
};

TEST_F(DesktopHostTest, TheGuestKeepsOneIdAcrossRunsAndPlatforms) {
  // Stands for a second run. It logs in only after the first host has its answer, and through
  // loginManager() where the first used accounts().
  host::DesktopHost later(223);
  const auto& first = record(desktop.accounts().loggedIn);
  const auto& second = record(later.loginManager().answered);
  desktop.accounts().initSdk("1008");
  desktop.accounts().guestLogin();
  // The login is not answered within the call itself, only once run() has done the work.
  EXPECT_THAT(first, IsEmpty());
  run();
  later.loginManager().guestLogin();
  run();

  ASSERT_THAT(first, ElementsAre(MatchesRegex(R"([0-9]{15}\|2\.2\.3\|1008\|\|0\|0)")));
  const std::string id = split(first[0], '|')[0];
  // The second host gives its answer as a JSON body, not as fields between bars, so the id is dug
  // out of it for the comparison.
  EXPECT_EQ((*Json::parse(second.at(0).body))["data"]["data"]["user_id"].text(), id);
  EXPECT_NE(desktop.device().getDeviceId(), id);
}

TEST_F(DesktopHostTest, WhatNeedsAVendorIsRefusedAndNeverFaked) {
  const auto& notices = record(desktop.notice);
  const auto& logins = record(desktop.accounts().loggedIn);
  int failures = 0;
  const auto failing = desktop.accounts().loginFailed.connect([&] { ++failures; });
  const auto paying = desktop.payment().finished.connect([] { FAIL(); });

  desktop.accounts().accountLogin();
  desktop.accounts().bindWeChat("1");
  desktop.payment().pay("1008");
  desktop.packages().installAppNormallyByAppId("7");
  desktop.device().openWebView("file:///etc/passwd");
  run();
  // Each of the five calls above is to give one notice, and the two about an account also count as
  // failed logins.
  EXPECT_EQ(failures, 2);
  EXPECT_THAT(notices, SizeIs(5));
  EXPECT_THAT(logins, IsEmpty());
}

TEST_F(DesktopHostTest, OnlyAPackageOfTheOfferedSizeAndDigestCounts) {
  const auto& reports = record(desktop.packages().reported);
  // The id tries to climb out of its folder, while the size and digest are those of "package", 7
  // bytes.
  const host::PackageOffer offer{.url = web.url("/app.apk"),
                                 .appId = "../../escape",
                                 .versionCode = 240,
                                 .bytes = 7,
                                 .md5 = md5("package")};
  const auto download = [&](const std::string& served) {
    web.answer("/app.apk", {.body = served});
    desktop.packages().sendDownloadRequest(offer);
    run();
    return std::pair(reports.back().status, desktop.packages().queryDownload(offer.appId));
  };
  // "PACKAGE" has the right size but the wrong digest, and the second body has 16 bytes instead of
  // 7. Neither may leave a version behind, so the query answers 0 until the third download matches
  // in both.
  EXPECT_THAT(download("PACKAGE"), Pair(Status::Failed, 0));
  EXPECT_THAT(download("package and more"), Pair(Status::Failed, 0));
  EXPECT_THAT(download("package"), Pair(Status::Successful, 240));
}

}  // namespace
}  // namespace vorla::test
