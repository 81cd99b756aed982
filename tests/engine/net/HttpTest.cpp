/*
 * Runs `G_Http` against a `WebPeer` in the test, which can redirect, stall or break off its
 * answers. A request stores its outcome in `response` through `keep()`, and `run()` drives the
 * transfer; a download also collects its progress. While an answer is stalled, `run()` returns
 * with the request still open, so a test can look at the state in between.
 */
#include <filesystem>

#include "engine/core/Scheduler.h"
#include "engine/net/Http.h"
#include "engine/storage/FileSystem.h"
#include "peers/WebPeer.h"
#include "support/engine/NetworkTest.h"

namespace vorla::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

class HttpTest : public NetworkTest {
protected:
  HttpTest() { peers = {&web}; }

  Http::OnResponse keep() {
    // Clearing the last answer keeps it from being taken for the next one.
    response.reset();
    return [this](const HttpResponse& answer) { response = answer; };
  }

  HttpResponse get(const std::string& url, HttpLimits limits = {}) {
    const auto request = G_Http->get(url, keep(), limits);
    run();
    // Throws if no answer came, which fails the test.
    return response.value();
  }

  Subscription download() {
    const auto note = [this](const HttpProgress& now) { progress.push_back(now); };
    return G_Http->download(web.url("/pack"), file, note, keep());
  }

  std::ptrdiff_t filesBesideTheDownload() const {
    // Subtracts the download itself, so the count is right only while that file exists.
    return std::distance(std::filesystem::directory_iterator(writable.path() + "/packs"), {}) - 1;
  }

  WebPeer web;
  const std::string file = writable.path() + "/packs/pack.zip";
  std::optional<HttpResponse> response;
  std::vector<HttpProgress> progress;
};

TEST_F(HttpTest, PostsAFormPastAnyProxyAndThenStopsPolling) {
  // Nothing is expected to listen there, so a request that used the proxy would fail. The variable
  // stays set until the transfer is over.
  setenv("http_proxy", "http://127.0.0.1:1", /*overwrite=*/1);
  web.answer("/form", {.body = "thanks"});
  // The fields hold the characters that separate or escape form data, so they arrive intact only
  // if encoded.
  const auto request = G_Http->post(web.url("/form"), {{"a&b", "1=2 +中%"}, {"c", ""}}, keep());
  run();
  unsetenv("http_proxy");

  EXPECT_EQ(response.value().body, "thanks");
  EXPECT_THAT(web.requests().at(0).form, ElementsAre(Pair("a&b", "1=2 +中%"), Pair("c", "")));
  EXPECT_FALSE(G_Scheduler->idleFrames());
}

TEST_F(HttpTest, FollowsRedirectsOnTheWebOnly) {
  ASSERT_TRUE(writeFile(file, "secret"));
  web.answer("/here", {.body = "found"});
  web.answer("/moved", {.status = 302, .location = "/here"});
  web.answer("/loop", {.status = 302, .location = "/loop"});
  web.answer("/trap", {.status = 302, .location = "file://" + file});

  EXPECT_EQ(get(web.url("/moved")).body, "found");
  // The file does exist, so its text would turn up in the body if a `file:` address were followed.
  for (const auto& url : {web.url("/loop"), web.url("/trap"), "file://" + file, std::string()}) {
    const HttpResponse refused = get(url);
    EXPECT_EQ(refused.status, 0) << url;
    EXPECT_EQ(refused.body, "") << url;
  }
}

TEST_F(HttpTest, HoldsToItsLimits) {
  web.answer("/big", {.body = std::string(1000, 'x')});
  // The limit is inclusive: 1000 bytes pass at 1000 and fail at 999.
  EXPECT_TRUE(get(web.url("/big"), {.maxBytes = 1000}).ok());
  EXPECT_THAT(get(web.url("/big"), {.maxBytes = 999}).error, HasSubstr("too large"));

  web.stall("/big", 10);
  // `timeout` bounds the whole request and `silence` a pause without data; the stalled answer runs
  // into either.
  EXPECT_THAT(get(web.url("/big"), {.timeout = 0.3}).error, HasSubstr("too long"));
  EXPECT_THAT(get(web.url("/big"), {.silence = 0.3}).error, HasSubstr("too long"));
}

TEST_F(HttpTest, ADownloadShowsProgressAndAppearsOnlyWhenWhole) {
  const std::string pack(3'000'000, 'p');
  web.answer("/pack", {.body = pack});
  web.stall("/pack", 1000);
  const auto request = download();
  run();
  // 1000 bytes have arrived by now, but nothing may show under the final name yet.
  EXPECT_FALSE(readFile(file));

  web.resume("/pack");
  run();
  EXPECT_THAT(progress,
              ElementsAre(HttpProgress{1000, 3'000'000}, HttpProgress{3'000'000, 3'000'000}));
  EXPECT_TRUE(response.value().ok());
  // Compared as a truth value, so a failure does not print three million characters.
  EXPECT_TRUE(readFile(file) == pack);
}

TEST_F(HttpTest, AFailedOrAbandonedDownloadLeavesTheOldFileAndNothingElse) {
  ASSERT_TRUE(writeFile(file, "old"));
  for (const WebAnswer& answer : {WebAnswer{.status = 500, .body = "sorry"},
                                  WebAnswer{.body = "new pack", .breakOffAt = 3}}) {
    web.answer("/pack", answer);
    const auto request = download();
    run();
    EXPECT_FALSE(response.value().ok());
  }

  web.answer("/pack", {.body = "new pack"});
  web.stall("/pack", 3);
  auto request = download();
  run();
  request.cancel();
  web.resume("/pack");
  run();
  // `download()` cleared the response, and a cancelled request must not call back even when its
  // data goes on.
  EXPECT_FALSE(response);
  EXPECT_EQ(readFile(file), "old");
  EXPECT_EQ(filesBesideTheDownload(), 0);
}

}  // namespace
}  // namespace vorla::test
