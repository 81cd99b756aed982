#include <gmock/gmock.h>

#include "engine/storage/FileSystem.h"
#include "main/Options.h"
#include "support/engine/Folders.h"

namespace vorla::test {
namespace {

using namespace testing;

class OptionsTest : public Test {
protected:
  Options read(std::vector<std::string> arguments, std::string_view settingsFile = "") {
    const std::string path = _folder.path() + "/settings.ini";
    EXPECT_TRUE(writeFile(path, settingsFile));
    arguments.insert(arguments.end(), {"--config", path});
    return std::get<Options>(ReadOptions(arguments));
  }

private:
  TemporaryFolder _folder;
};

TEST_F(OptionsTest, OnlyANamedServerMakesTheGameOnline) {
  EXPECT_TRUE(read({}).settings.offline);
  EXPECT_TRUE(read({"--hall-host", "hall.example", "--offline"}).settings.offline);
  EXPECT_FALSE(read({"--update-url", "http://up.example"}).settings.offline);

  const Settings settings = read({"--hall-host", "hall.example"}).settings;
  EXPECT_FALSE(settings.offline);
  EXPECT_EQ(settings.updateUrl, "http://hall.example");
}

TEST_F(OptionsTest, TheCommandLineHoldsOverTheSettingsFile) {
  const Options options = read({"--hall-port", "7", "--size", "800x600"}, R"(
    # A comment
    hall-port = 9
    device-model = mobile
    platform = ios
    update-url = https://up.example:8443/
    sign-salt = "a b%20#c"
    public-network = false
    fullscreen = true)");
  EXPECT_EQ(options.settings.VORLA_SERVER_PORT, 7);
  EXPECT_EQ(options.windowSize, (Size{800, 600}));
  EXPECT_TRUE(options.fullscreen && options.settings.IsIos());
  EXPECT_FALSE(options.settings.IsTv() || options.settings.PUBLIC_NETWORK);
  EXPECT_EQ(options.settings.updateUrl, "https://up.example:8443");
  EXPECT_EQ(options.settings.signSalt, "a b%20#c");
}

TEST_F(OptionsTest, AMistakeIsOneLineThatNamesIt) {
  const auto oneLineWith = [](const std::string& word) {
    return ThrowsMessage<Fault>(AllOf(HasSubstr(word), Not(HasSubstr("\n"))));
  };
  for (const auto& mistake : std::vector<std::vector<std::string>>{{"--hall-port", "65536"},
                                                                   {"--size", "800"},
                                                                   {"--device-model", "watch"},
                                                                   {"--update-url", "ftp://h"},
                                                                   {"--ofline"}}) {
    EXPECT_THAT([&] { read(mistake); }, oneLineWith(mistake[0]));
  }
  EXPECT_THAT([&] { read({}, "hall-prot = 1"); }, oneLineWith("hall-prot"));
  const std::vector<std::string> missingFile{"--config", "/nowhere.ini"};
  EXPECT_THAT([&] { ReadOptions(missingFile); }, oneLineWith("/nowhere.ini"));
}

}  // namespace
}  // namespace vorla::test
