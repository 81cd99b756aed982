/*
 * Posts to a test web peer and checks both ends: the query that arrives there and the callback
 * that the answer sets off here.
 */
#include <fmt/core.h>

#include "app/lobby/network/VorlaHttpRequest.h"
#include "peers/WebPeer.h"
#include "support/engine/NetworkTest.h"

namespace vorla::test {
namespace {

using testing::ElementsAre;
using testing::Pair;

class VorlaHttpRequestTest : public NetworkTest {
protected:
  VorlaHttpRequestTest() { peers = {&web}; }

  // Both callbacks append to one string, so a second call or the wrong one changes the text. They
  // hold calls by reference, hence run() comes before the return.
  std::string outcome() {
    std::string calls;
    const auto request = helper.createHTTPRequest(
        web.url("/api"), {}, [&](const Json& answer) { calls += answer.dump(); },
        [&](int readyState, int status) {
          calls += fmt::format("fail {} {}", readyState, status);
        });
    run();
    return calls;
  }

  WebPeer web;
  VorlaHttpRequest helper;
};

TEST_F(VorlaHttpRequestTest, PostsItsParametersInTheQueryWhereTheyCannotAddOthers) {
  // Left unescaped, the & would split off a third parameter c and the # would cut the query short.
  helper.Report(web.url("/api"), Json::object({{"a", "x&c=Admin #中"}, {"n", 230}}));
  run();
  const WebRequest request = web.received("/api").at(0);
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.body, "");
  EXPECT_THAT(request.query, ElementsAre(Pair("a", "x&c=Admin #中"), Pair("n", "230")));
}

TEST_F(VorlaHttpRequestTest, OnlyJsonWithAGoodStatusSucceeds) {
  // A bad status is reported after a 4, even when the body is JSON; a good status whose body is no
  // JSON gives -1 -1.
  const std::pair<WebAnswer, const char*> cases[] = {
      {{200, "[1]"}, "[1]"},        {{206, "[2]"}, "[2]"},     {{207, "[3]"}, "fail 4 207"},
      {{404, "[4]"}, "fail 4 404"}, {{204, ""}, "fail -1 -1"}, {{200, "<html>"}, "fail -1 -1"}};
  for (const auto& [answer, expected] : cases) {
    web.answer("/api", answer);
    EXPECT_EQ(outcome(), expected);
  }
  web.refuseConnections();
  EXPECT_EQ(outcome(), "fail 4 0");
}

}  // namespace
}  // namespace vorla::test
