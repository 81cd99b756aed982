/*
 * Turns the command line and the settings file into one Options value, or into a text to print.
 * Declare binds the options to fields of the object it is given, so a parse writes straight into
 * that object. ReadOptions first has SettingsArguments turn the file's lines into arguments and
 * try each on a scratch parser, then parses them together with the real ones. Defaults that depend
 * on other options are filled in after that parse. Mistakes leave as a Fault.
 */
#include "main/Options.h"

#include <cstdlib>
#include <filesystem>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "engine/core/Text.h"
#include "engine/net/Url.h"
#include "engine/storage/FileSystem.h"
#include "main/Games.h"

namespace vorla {
namespace {

constexpr int SMALLEST_WINDOW_SIDE = 160;
constexpr int LARGEST_WINDOW_SIDE = 16384;
constexpr int HIGHEST_PORT = 65535;
constexpr int HIGHEST_CORE_VERSION = 99999;
// Group headings are matched by their text, so the games' options land under the same heading as
// the program's own.
constexpr const char* SERVERS = "The servers";
constexpr const char* SECRETS = "Secrets, which are best kept in the settings file";
constexpr const char* CONFIG = "--config";
/// Wide enough for the longest names, "--public-network, --test-network".
constexpr std::size_t NAME_COLUMN = 38;

/// A settings file holds a few short lines; what is far longer is not one.
constexpr std::uintmax_t MOST_SETTINGS_BYTES = 64 * 1024;
constexpr std::size_t MOST_SHOWN_CHARACTERS = 40;

/// The program's folder below one of the user's base folders.
std::string UserFolder(const char* variable, const char* belowHome, const std::string& program) {
  // A variable that is set but empty counts as unset. With XDG_DATA_HOME=/data the program vorla
  // gets /data/vorla; without it, HOME=/home/user gives /home/user/.local/share/vorla. With no
  // HOME either, the folder is relative to the current one.
  const char* base = std::getenv(variable);
  if (base && *base) return std::string(base) + '/' + program;
  const char* home = std::getenv("HOME");
  return std::string(home ? home : ".") + '/' + belowHome + '/' + program;
}

Size ParseWindowSize(const std::string& text) {
  const auto side = [](const std::string& digits) {
    // Text that gives no number becomes 0, which the range check below refuses like any other side
    // that is too small.
    const std::int64_t pixels = parseInteger(digits).value_or(0);
    if (pixels < SMALLEST_WINDOW_SIDE || pixels > LARGEST_WINDOW_SIDE) {
      // This runs in an option's callback rather than in a check, so the error has to name the
      // option itself.
      throw CLI::ValidationError(
          "--size", fmt::format("expected WxH with sides from {} to {}, such as 1280x720",
                                SMALLEST_WINDOW_SIDE, LARGEST_WINDOW_SIDE));
    }
    // The range was checked on the integer, and a float holds whole numbers up to 16384 exactly.
    return static_cast<float>(pixels);
  };
  const auto sides = split(text, 'x');
  // Anything but two parts, such as "1280" or "1280x720x2", hands an empty text to the second side
  // instead of dropping the surplus silently.
  return {side(sides.front()), side(sides.size() == 2 ? sides.back() : "")};
}

std::string ToBaseAddress(std::string url) {
  if (!isWebAddress(url)) throw CLI::ValidationError("expected an http or https address");
  // All slashes at the end go, not just one: an address that ends in "hall//" ends in "hall"
  // afterwards.
  while (url.ends_with('/')) {
    url.pop_back();
  }
  return url;
}

/// Writes each option as the README does: its names, and one word for what follows it.
class HelpFormatter : public CLI::Formatter {
public:
  HelpFormatter() { column_width(NAME_COLUMN); }

  std::string make_option_name(const CLI::Option* option, bool positional) const override {
    if (positional) return Formatter::make_option_name(option, positional);
    std::string names;
    const auto add = [&names](std::string_view dashes, const std::string& name) {
      // The comma goes before every name but the first, so the help flag reads "-h, --help".
      names += fmt::format("{}{}{}", names.empty() ? "" : ", ", dashes, name);
    };
    for (const std::string& name : option->get_snames()) {
      add("-", name);
    }
    for (const std::string& name : option->get_lnames()) {
      add("--", name);
    }
    return names;
  }

  /// What the checks add to the type, such as a range, is theirs to say when a value is wrong.
  std::string make_option_opts(const CLI::Option* option) const override {
    // A flag takes no value, so nothing follows its names.
    if (option->get_type_size() == 0) return "";
    const std::string type = option->get_type_name();
    // The parser appends each check's description after a colon, so "PORT:INT in [1 - 65535]" is
    // cut to "PORT". Without a colon, find gives npos and the whole type stays.
    return ' ' + type.substr(0, type.find(':'));
  }
};

template <class Enum>
void AddChoice(CLI::App& parser, const std::string& name, Enum& value,
               const std::map<std::string, Enum>& choices, const std::string& description) {
  // The map is copied because callers pass a temporary and the parser runs this later. The value
  // is held by reference, so it must outlive the parse. The membership check runs before this
  // callback, so at() finds the word.
  const auto choose = [&value, choices](const std::string& word) { value = choices.at(word); };
  std::string words;
  // A map runs in key order, so the help shows "mobile|tv" although the caller writes tv first.
  for (const auto& [word, choice] : choices) {
    words += (words.empty() ? "" : "|") + word;
  }
  parser.add_option_function<std::string>(name, choose, description)
      ->check(CLI::IsMember(choices))
      ->type_name(words);
}

void DeclareDevice(CLI::App& parser, Options& options) {
  // The group holds for the options added from here on, until another call changes it.
  parser.option_defaults()->group("The device");
  // The parser keeps this callback and runs it during the parse, so options must still be alive
  // then.
  const auto setSize = [&options](const std::string& text) {
    options.windowSize = ParseWindowSize(text);
  };
  parser.add_option_function<std::string>("--size", setSize, "The window's size")->type_name("WxH");
  parser.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
  parser.add_option("--data-dir", options.dataFolder, "Where preferences, updates and the log go")
      ->type_name("DIR");
  AddChoice(parser, "--device-model", options.settings.DEVICE_MODEL,
            {{"tv", DeviceModel::Tv}, {"mobile", DeviceModel::Mobile}},
            "Remote control (the default) or touch");
  using host::Platform;
  AddChoice(parser, "--platform", options.settings.platform,
            {{"android", Platform::Android}, {"ios", Platform::Ios}, {"mac", Platform::Mac}},
            "Whose account and payment calls to make; android by default");
  parser.add_option("--seed", options.seed, "Makes chance repeatable")->type_name("N");
}

void DeclareServers(CLI::App& parser, Settings& settings) {
  parser.option_defaults()->group(SERVERS);
  const CLI::Range port(1, HIGHEST_PORT);
  const auto addAddress = [&parser](const char* name, std::string& url, const char* description) {
    parser.add_option(name, url, description)->transform(ToBaseAddress)->type_name("URL");
  };
  parser.add_flag("--offline", settings.offline, "Play against the computer; so without a server");
  parser.add_option("--hall-host", settings.hallHost, "The hall server")->type_name("HOST");
  parser.add_option("--hall-port", settings.VORLA_SERVER_PORT, "10001 by default")
      ->check(port)
      ->type_name("PORT");
  addAddress("--update-url", settings.updateUrl, "The update server; the hall's host by default");
  addAddress("--fallback-update-url", settings.fallbackUpdateUrl,
             "Without a port: 11000 to 11009 are tried when the update server fails");
  // One flag with two names: the "!" makes --test-network store false in PUBLIC_NETWORK.
  parser.add_flag("--public-network,!--test-network", settings.PUBLIC_NETWORK,
                  "The production servers (the default), or the two below");
  parser.add_option("--test-hall-host", settings.testHallHost, "The test hall server")
      ->type_name("HOST");
  addAddress("--test-report-url", settings.testReportUrl,
             "Takes the test network's update reports");
}

void DeclareBuild(CLI::App& parser, Settings& settings) {
  parser.option_defaults()->group("The build");
  parser.add_option("--channel-id", settings.VORLA_CHANNEL_ID, "The distribution channel")
      ->type_name("N");
  parser.add_option("--core-version", settings.CORE_VERSION, "The host's version; 230 is 2.3.0")
      ->check(CLI::Range(0, HIGHEST_CORE_VERSION))
      ->type_name("N");
  parser.add_option("--debug", settings.DEBUG, "Above 0, the terminal shows the whole log")
      ->type_name("N");

  // The group changes midway, so the two options below are listed as secrets and not with the
  // build.
  parser.option_defaults()->group(SECRETS);
  parser.add_option("--sign-salt", settings.signSalt, "Signs the hall's messages");
  parser.add_option("--analytics-app-key", settings.analyticsAppKey, "For analytics on iOS");
}

void DeclareGameOption(CLI::App& parser, const GameOption& option, Settings& settings) {
  const std::string name = "--" + option.name;
  CLI::Option* added = nullptr;
  // The field is a function that picks a member out of the Settings it receives. Calling it here
  // binds the option to this very object, so a scratch Settings and the real one never mix.
  if (const auto* number = std::get_if<std::function<int&(Settings&)>>(&option.field)) {
    added = parser.add_option(name, (*number)(settings), option.description);
  } else if (const auto* flag = std::get_if<std::function<bool&(Settings&)>>(&option.field)) {
    added = parser.add_flag(name, (*flag)(settings), option.description);
  } else {
    // Only the text accessor is left at this point. A further alternative in the variant would
    // make std::get throw, so it needs a branch of its own above.
    std::string& text = std::get<std::function<std::string&(Settings&)>>(option.field)(settings);
    added = parser.add_option(name, text, option.description);
  }
  // Set on the option itself, this replaces whatever default group the parser has at that moment.
  added->group(option.secret ? SECRETS : SERVERS);
  // The kind adds the check and the shown type: ports must lie in 1 to 65535 and addresses lose
  // their trailing slashes, while texts and flags stay as they are.
  switch (option.kind) {
    case GameOption::Kind::Port:
      added->check(CLI::Range(1, HIGHEST_PORT))->type_name("PORT");
      break;
    case GameOption::Kind::Url: added->transform(ToBaseAddress)->type_name("URL"); break;
    case GameOption::Kind::Text:
    case GameOption::Kind::Flag: break;
  }
}

void DeclareGames(CLI::App& parser, std::span<const GameRegistration> games, Settings& settings) {
  for (const GameRegistration& game : games) {
    for (const GameOption& option : game.options) {
      DeclareGameOption(parser, option, settings);
    }
  }
}

void Declare(CLI::App& parser, Options& options, std::span<const GameRegistration> games,
             const ProgramIdentity& program) {
  parser.set_version_flag("--version", program.title + ' ' + options.settings.VORLA_VERSION);
  // Bound to no field: SettingsPath has to find the file before the parse. It is declared so that
  // the parser accepts it and the help lists it.
  parser.add_option(CONFIG, "The settings file, with lines such as: hall-port = 10001")
      ->type_name("FILE");
  // Defaults reach only options added later, so this stands before the groups below. It lets an
  // option come twice, as when the file says hall-port = 10001 and the command line --hall-port
  // 10002; the result is 10002.
  parser.option_defaults()->take_last();
  DeclareDevice(parser, options);
  // A program without hall servers does not know these options at all, so naming one is a mistake
  // on the command line and in the file.
  if (program.hallServers) DeclareServers(parser, options.settings);
  DeclareBuild(parser, options.settings);
  DeclareGames(parser, games, options.settings);
}

void CompleteServers(Settings& settings) {
  // The test server stands in only when no hall host is given.
  const std::string& host = settings.hallHost.empty() ? settings.testHallHost : settings.hallHost;
  if (settings.updateUrl.empty() && !host.empty()) {
    const bool isIpv6 = host.find(':') != std::string::npos;
    settings.updateUrl = isIpv6 ? "http://[" + host + ']' : "http://" + host;
  }
  // Reached with an empty address only if neither host was given either. An --offline that was
  // asked for stays in force, since nothing here resets it.
  if (settings.updateUrl.empty()) settings.offline = true;
}

/// Printable characters as they are, and every other byte as \xNN; a long text is cut short.
std::string Escaped(std::string_view bytes) {
  std::string shown;
  std::size_t characters = 0;
  for (std::size_t index = 0; index < bytes.size(); ++characters) {
    // The limit counts characters, not bytes, and an escaped byte counts as one. A text of exactly
    // 40 leaves the loop first and is shown whole.
    if (characters == MOST_SHOWN_CHARACTERS) return shown + "…";
    const auto byte = static_cast<unsigned char>(bytes[index]);
    // The lead byte tells the length of a UTF-8 sequence: 0xE6 starts one of three bytes. Bytes
    // from 0x80 to 0xC1 cannot start one; they get length 1 and are escaped below.
    const std::size_t length = byte < 0xC2 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
    // substr stops at the end of the text, so a sequence that is cut off comes out shorter than
    // length and fails the test below.
    const std::string_view sequence = bytes.substr(index, length);
    const bool continues = std::ranges::all_of(sequence.substr(1), [](char next) {
      return (static_cast<unsigned char>(next) & 0xC0) == 0x80;
    });
    const bool printable = byte >= 0x20 && byte < 0x7F;
    if (printable || (byte >= 0xC2 && byte < 0xF5 && sequence.size() == length && continues)) {
      shown += sequence;
      index += length;
    } else {
      shown += fmt::format("\\x{:02X}", byte);
      // Only one byte is passed over, so the next gets its own chance. The bytes 41 E6 96 show as
      // A\xE6\x96.
      ++index;
    }
  }
  return shown;
}

/// The settings file that the arguments name, or the user's own; and whether it was named.
std::pair<std::string, bool> SettingsPath(std::span<const std::string> arguments,
                                          const ProgramIdentity& program) {
  std::pair<std::string, bool> path{
      UserFolder("XDG_CONFIG_HOME", ".config", program.name) + "/settings.ini", false};
  for (std::size_t index = 0; index < arguments.size(); ++index) {
    const std::string& argument = arguments[index];
    // Stepping over the file's name keeps it from being read as an option. A later --config
    // replaces an earlier one; one with nothing after it changes nothing here and is refused by
    // the parse in ReadOptions.
    if (argument == CONFIG && index + 1 < arguments.size()) path = {arguments[++index], true};
    if (argument.starts_with(std::string(CONFIG) + '=')) {
      path = {argument.substr(std::string_view(CONFIG).size() + 1), true};
    }
  }
  return path;
}

/// What the parser says of one setting, without the name of the option that it stands for.
std::string Complaint(const CLI::ParseError& mistake, const std::string& option) {
  std::string_view what = mistake.what();
  // Strips "--hall-port: " from the front, since the fault already names the key as the file
  // spells it.
  if (what.starts_with(option + ": ")) what.remove_prefix(option.size() + 2);
  return std::string(what);
}

/// Each line of the file as an argument, "--key=value"; a line that is none is a fault that names
/// the file, the line and the key.
std::vector<std::string> SettingsArguments(std::span<const std::string> arguments,
                                           std::span<const GameRegistration> games,
                                           const ProgramIdentity& program) {
  const auto [path, named] = SettingsPath(arguments, program);
  std::error_code missing;
  const std::uintmax_t size = std::filesystem::file_size(path, missing);
  // The user's own file is optional, so its absence means no settings. A file that was asked for
  // by name must exist.
  if (missing && !named) return {};
  if (missing) throw Fault(fmt::format("cannot read the settings file {}", path));
  // Checked before reading, so a huge file named by mistake is never loaded.
  if (size > MOST_SETTINGS_BYTES) {
    throw Fault(
        fmt::format("the settings file {} has {} bytes; it holds lines such as "
                    "hall-port = 10001, and at most {} bytes",
                    path, size, MOST_SETTINGS_BYTES));
  }
  const std::string text = readFile(path).value_or("");

  std::vector<std::string> settings;
  const auto lines = split(text, '\n');
  for (std::size_t index = 0; index < lines.size(); ++index) {
    const std::string_view line = trim(lines[index]);
    // Only whole lines are comments, since a secret may hold a "#".
    if (line.empty() || line.starts_with('#') || line.starts_with(';')) continue;
    // Lines are counted from 1 for the user, while index starts at 0.
    const auto fault = [&, number = index + 1](std::string_view key, std::string_view what) {
      return Fault(fmt::format("in the settings file {}, line {}: {}: {}", path, number,
                               Escaped(key), what));
    };
    // Only the first "=" divides the line, so "sign-salt = a=b" keeps the value "a=b".
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
      throw fault(line, "each line reads KEY = VALUE, or is a comment that starts with #");
    }
    const std::string key(trim(line.substr(0, equals)));
    std::string_view value = trim(line.substr(equals + 1));
    // Quotes go after the trim, so they can protect spaces at either end of a value. The size test
    // keeps a lone quote from counting as both the opening and the closing one.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
      value = value.substr(1, value.size() - 2);
    }

    const std::string option = "--" + key;
    // A fresh parser and a throwaway Options for each line tie a mistake to its line and leave the
    // real options untouched.
    Options scratch;
    CLI::App parser;
    Declare(parser, scratch, games, program);
    const CLI::Option* known = parser.get_option_no_throw(option);
    // These options exist but have no sense in a file: the file has already been chosen, and the
    // other two end the program.
    if (!known || option == CONFIG || option == "--help" || option == "--version") {
      throw fault(key, "there is no such setting; they are the options of --help, without --");
    }
    // Key and value stay one argument, so a value with spaces or a leading dash, as in
    // "--seed=-5", is not taken for another option.
    std::string argument = option + '=' + std::string(value);
    try {
      parser.parse(std::vector{argument});
    } catch (const CLI::ParseError& mistake) {
      throw fault(key, Complaint(mistake, option));
    }
    settings.push_back(std::move(argument));
  }
  return settings;
}

}  // namespace

std::variant<Options, Printout> ReadOptions(std::span<const std::string> arguments) {
  // The temporary list of games lives until the call returns, and the parser that uses it is gone
  // by then.
  return ReadOptions(arguments, BuiltInGames());
}

std::variant<Options, Printout> ReadOptions(std::span<const std::string> arguments,
                                            std::span<const GameRegistration> games,
                                            const ProgramIdentity& program) {
  // Declared before the parser, which holds references into it.
  Options options{.dataFolder = UserFolder("XDG_DATA_HOME", ".local/share", program.name)};
  CLI::App parser(program.description, program.name);
  parser.formatter(std::make_shared<HelpFormatter>());
  Declare(parser, options, games, program);
  // The settings file goes first, so that the command line holds over it.
  std::vector<std::string> all = SettingsArguments(arguments, games, program);
  all.insert(all.end(), arguments.begin(), arguments.end());
  try {
    // This overload of parse expects the arguments last to first, hence the reverse iterators.
    parser.parse(std::vector(all.rbegin(), all.rend()));
  } catch (const CLI::CallForHelp&) {
    // Help and version requests derive from ParseError, so their handlers must stand before the
    // general one.
    return Printout{parser.help()};
  } catch (const CLI::CallForVersion& version) {
    return Printout{std::string(version.what()) + '\n'};
  } catch (const CLI::ParseError& mistake) {
    throw Fault(std::string(mistake.what()) + " (see --help)");
  }
  if (program.hallServers) CompleteServers(options.settings);
  // The folder already has a default, so its value cannot tell whether it was named. The count
  // can, and it includes a data-dir line from the settings file.
  const bool dataFolderNamed = parser.get_option("--data-dir")->count() > 0;
  // Naming /d puts the cache in /d/cache.
  options.cacheFolder = dataFolderNamed ? options.dataFolder + "/cache"
                                        : UserFolder("XDG_CACHE_HOME", ".cache", program.name);
  return options;
}

void ReadGameOptions(std::span<const std::string> arguments,
                     std::span<const GameRegistration> games, Settings& settings) {
  // Only the games' options are declared, so any other option among the arguments is a fault. The
  // settings file is not read here.
  CLI::App parser;
  DeclareGames(parser, games, settings);
  try {
    parser.parse(std::vector(arguments.rbegin(), arguments.rend()));
  } catch (const CLI::ParseError& mistake) {
    throw Fault(mistake.what());
  }
}

}  // namespace vorla
