/*
 * Checks what the configuration service sends and reports, and which device id an edition or
 * platform leads to. The fixture points both service addresses at a scripted web peer before
 * boot(). The service tests script the peer's answers, let time pass with advance() and compare
 * what arrived; the device test changes the host and the platform between reads.
 */
#include "app/doudizhu/configs/DoudizhuSettings.h"
#include "app/doudizhu/helpers/DeviceHelper.h"
#include "app/doudizhu/services/ConfigurationService.h"
#include "engine/core/encoding/Digest.h"
#include "support/Hall.h"

namespace vorla::test {
namespace {

using namespace ddz;

class DoudizhuWeb : public HallTest {
protected:
  DoudizhuWeb() {
    auto& own = settings.games.Of<DoudizhuSettings>();
    own.statisticsUrl = own.directorUrl = web.url();
    own.DeviceIdEncryptToken = "token";
    boot();
  }

  std::string askForConfiguration(Seconds patience = MOMENT) {
    // Both callbacks append, so an outcome told twice would give a doubled text. They hold this
    // string by reference, which means patience must outlast the answer.
    std::string outcome;
    G_ConfigurationService->getGlobalConfig({
        .success = [&](const Json& answer) { outcome += answer.dump(); },
        .failure =
            [&](int code, std::string_view reason) {
              outcome += std::to_string(code) + " " + std::string(reason);
            },
    });
    advance(patience);
    return outcome;
  }
};

TEST_F(DoudizhuWeb, AReportCarriesTheDeviceAndSurvivesAnyText) {
  // Sent unescaped, the & and = in this text would split it into extra fields, which the count of
  // seven would reveal.
  G_ConfigurationService->getStatisticsPost("cmd6", "108", R"({"a":"b&c=d 礼"})");
  advance();
  const auto form = web.received("/index.php").at(0).form;
  EXPECT_EQ(form.size(), 7u);
  EXPECT_EQ(form.at("errorMsg"), R"({"a":"b&c=d 礼"})");
  EXPECT_EQ(form.at("udid"), "device-id");
  EXPECT_EQ(form.at("channel"), "scripted");
}

TEST_F(DoudizhuWeb, EachOutcomeIsToldOnce) {
  const std::string path = "/clientConfig/host.php";
  EXPECT_EQ(askForConfiguration(), "0 httpcode not 200");
  web.answer(path, {.body = "<html>"});
  EXPECT_EQ(askForConfiguration(), "-1 httpbody not json");
  web.answerJson(path, Json::object({{"a", 1}}));
  EXPECT_EQ(askForConfiguration(), R"({"a":1})");
  web.stall(path);
  // The stalled path gives no answer, so the wait has to outlast the request's own timeout.
  EXPECT_EQ(askForConfiguration(31), "28 request timedout");
  web.resume(path);
  web.refuseConnections();
  EXPECT_EQ(askForConfiguration(), "7 connect failed");
}

TEST_F(DoudizhuWeb, TheDeviceIdFollowsTheEdition) {
  for (const auto& [edition, id] : {std::pair("corvane", "device-id"),
                                    {"brelk", "partner-id"},
                                    {"quendaljx", "qdl_unique-key"}}) {
    host().platformIdentifier = edition;
    EXPECT_EQ(DeviceHelper::getDeviceId(), id);
  }
  // The missing key reads as "undefined", and the fixture's token follows it before hashing.
  host().uniqueKey.reset();
  EXPECT_EQ(DeviceHelper::getEncryptedDeviceId(), md5("undefinedtoken"));

  G_Settings->platform = host::Platform::Ios;
  EXPECT_EQ(DeviceHelper::getDeviceId(), "device-id");
  G_Settings->platform = host::Platform::Mac;
  EXPECT_EQ(DeviceHelper::getDeviceId(), "undefined");
}

}  // namespace
}  // namespace vorla::test
