/*
 * Runs ReadOptions on argument lists and settings files and checks the options, the help text or
 * the fault that comes out. The fixture writes each settings file into a temporary folder and
 * names it with --config, while the shell's test points the XDG variables at a folder of its own
 * to try the default places. A successful read gives either Options or a Printout, which std::get
 * picks, and a mistake is thrown as a Fault.
 */
#include <cstdlib>
#include <filesystem>

#include <gmock/gmock.h>

#include "app/doudizhu/configs/DoudizhuSettings.h"
#include "app/doudizhu/standalone/ShellSettings.h"
#include "engine/storage/FileSystem.h"
#include "main/Options.h"
#include "main/Program.h"
#include "support/engine/Folders.h"

namespace vorla::test {
namespace {

using namespace testing;
using namespace std::string_literals;

/// An environment variable set for a while.
class Variable {
public:
  // The old value is copied before setenv replaces it, as the text behind getenv's pointer may not
  // survive the change. A variable that was absent leaves _old empty, so the destructor unsets it
  // instead of setting it to an empty text.
  Variable(const char* name, const std::string& value) : _name(name) {
    if (const char* old = std::getenv(name)) _old = old;
    ::setenv(name, value.c_str(), 1);
  }
  // A copy would restore the variable a second time, and too early if it went first.
  Variable(const Variable&) = delete;
  Variable& operator=(const Variable&) = delete;
  ~Variable() { _old ? ::setenv(_name, _old->c_str(), 1) : ::unsetenv(_name); }

private:
  // Only the pointer is kept, so the name must outlive the object, as a literal does.
  const char* _name;
  std::optional<std::string> _old;
};

class OptionsTest : public Test {
protected:
  // Writes the file even when it is empty, so that --config always names one that exists. A Fault
  // from ReadOptions passes through to the test.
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
  // Naming a server does not undo an explicit --offline.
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
  // The slash at the end is dropped, and the port stays.
  EXPECT_EQ(options.settings.updateUrl, "https://up.example:8443");
  // The quoted value comes through as it stands: its # starts no comment and its %20 is not
  // decoded.
  EXPECT_EQ(options.settings.signSalt, "a b%20#c");
}

TEST_F(OptionsTest, TheShellHasItsOwnSettingsFileAndDataFolderAndNoHallServers) {
  const TemporaryFolder home;
  const std::string config = home.path() + "/config";
  std::filesystem::create_directories(config + "/vorla");
  std::filesystem::create_directories(config + "/vorla-doudizhu");
  // Both programs have a file here, so that reading the wrong one would show.
  ASSERT_TRUE(writeFile(config + "/vorla/settings.ini", "hall-port = 9\n"));
  ASSERT_TRUE(writeFile(config + "/vorla-doudizhu/settings.ini",
                        "director-url = http://director.example/\nver-ge-120 = true\n"));
  // These stay set until the test ends, since the hall's options at its end are read from the same
  // folders.
  const Variable configHome("XDG_CONFIG_HOME", config);
  const Variable dataHome("XDG_DATA_HOME", home.path() + "/data");

  const Program shell = ShellProgram();
  const auto games = shell.games();
  const auto options = std::get<Options>(ReadOptions({}, games, shell.identity));
  EXPECT_EQ(options.dataFolder, home.path() + "/data/vorla-doudizhu");
  EXPECT_EQ(options.settings.games.Of<ddz::DoudizhuSettings>().directorUrl,
            "http://director.example");
  EXPECT_TRUE(options.settings.games.Of<ddz::ShellSettings>().verGE120);
  EXPECT_FALSE(options.settings.offline) << "that is the hall's";
  // The same call without arguments succeeded above, so the fault comes from --hall-port, which
  // the shell does not take.
  EXPECT_THAT(
      [&] {
        (void)ReadOptions(std::vector<std::string>{"--hall-port", "9"}, games, shell.identity);
      },
      Throws<Fault>());

  // With neither games nor an identity given, the hall's own file and folder are used.
  const auto hall = std::get<Options>(ReadOptions({}));
  EXPECT_EQ(hall.settings.VORLA_SERVER_PORT, 9);
  EXPECT_EQ(hall.dataFolder, home.path() + "/data/vorla");
}

TEST_F(OptionsTest, TheHelpNamesEachOptionAsTheReadmeDoes) {
  const std::vector<std::string> help{"--help"};
  const std::string text = std::get<Printout>(ReadOptions(help)).text;
  for (const char* line :
       {"--public-network, --test-network ", "--device-model mobile|tv ", "--hall-port PORT ",
        "--doudizhu-port PORT ", "--size WxH ", "--seed N ", "--fullscreen "}) {
    // The spaces before and after pin the whole entry: an extra word behind the value's name would
    // fail here.
    EXPECT_THAT(text, HasSubstr(std::string("  ") + line)) << line;
  }
  // No marks of the parser's own: defaults of flags, checks or types of values.
  for (const char* raw : {"{", "TEXT:", "INT", " in ["}) {
    EXPECT_THAT(text, Not(HasSubstr(raw))) << raw;
  }
}

TEST_F(OptionsTest, AMistakeIsOneLineThatNamesIt) {
  const auto oneLineWith = [](const std::string& word) {
    return ThrowsMessage<Fault>(AllOf(HasSubstr(word), Not(HasSubstr("\n"))));
  };
  // The first word of each list is the option that the message must name. 65536 is one past the
  // highest port, and 800 lacks a height.
  for (const auto& mistake : std::vector<std::vector<std::string>>{{"--hall-port", "65536"},
                                                                   {"--size", "800"},
                                                                   {"--device-model", "watch"},
                                                                   {"--update-url", "ftp://h"},
                                                                   {"--ofline"}}) {
    EXPECT_THAT([&] { read(mistake); }, oneLineWith(mistake[0]));
  }
  EXPECT_THAT([&] { read({}, "hall-prot = 1"); }, oneLineWith("hall-prot"));

  // The settings file's mistakes name its line and key, escape what is not text, and say what
  // would do.
  const std::pair<std::string, std::vector<std::string>> settingsMistakes[] = {
      {"\x8F\x01\xFE\x00\x7F"s, {"line 1: \\x8F\\x01\\xFE\\x00\\x7F: ", "KEY = VALUE"}},
      {"# fine\ncolour = red", {"line 2: colour: ", "no such setting", "--help"}},
      {"\n\nhall-port = 0", {"line 3: hall-port: ", "1", "65535"}},
      {"size = 99999x99999", {"line 1: size: ", "160 to 16384"}},
      {std::string(100, '\xE4') + " = 1", {"line 1: ", "…"}},
  };
  // The first file's text needs its s suffix, since it holds a zero byte at which a plain literal
  // would be cut off.
  for (const auto& [file, words] : settingsMistakes) {
    try {
      read({}, file);
      ADD_FAILURE() << file;
    } catch (const Fault& mistake) {
      const std::string what = mistake.what();
      EXPECT_THAT(what, HasSubstr("settings.ini, line"));
      // A mistake in the file is named by its key, hall-port, and not by the option --hall-port,
      // which the user never typed.
      EXPECT_THAT(what, Not(AnyOf(HasSubstr("\n"), HasSubstr("--hall-port"), HasSubstr("\x8F"),
                                  HasSubstr("INI"))));
      for (const std::string& word : words) {
        EXPECT_THAT(what, HasSubstr(word));
      }
    }
  }
  const std::vector<std::string> missingFile{"--config", "/nowhere.ini"};
  EXPECT_THAT([&] { ReadOptions(missingFile); }, oneLineWith("/nowhere.ini"));
}

}  // namespace
}  // namespace vorla::test
