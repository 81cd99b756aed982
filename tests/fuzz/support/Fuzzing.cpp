/*
 * Connects libFuzzer's two entry points to a fuzzer's own function and turns broken promises and
 * engine faults into aborts, which libFuzzer reports.
 */
#include "fuzz/support/Fuzzing.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <span>

#include <fmt/core.h>

#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/storage/FileSystem.h"

namespace vorla::test {
namespace {

std::vector<std::string> words;

// Strips the first and last character of each line, so "abc" in quotes gives abc. A file that
// cannot be read adds no words.
void readDictionary(const std::string& path) {
  for (const std::string& line : split(readFile(path).value_or(""), '\n')) {
    if (line.size() > 2) words.push_back(line.substr(1, line.size() - 2));
  }
}

}  // namespace

void check(bool holds, std::string_view promise) {
  if (holds) return;
  fmt::print(stderr, "does not hold: {}\n", promise);
  std::abort();
}

bool staysInside(const std::string& name) {
  // The name ends at its first null character, as it would for the file system. An absolute name
  // replaces the folder, and a/../../b comes out as /b, so both are refused.
  const auto path = (std::filesystem::path("/store") / name.c_str()).lexically_normal();
  return path.string().starts_with("/store/");
}

const std::vector<std::string>& dictionary() {
  return words;
}

extern "C" int LLVMFuzzerInitialize(const int* count, char*** arguments) {
  constexpr std::string_view DICTIONARY_OPTION = "-dict=";
  for (const std::string argument : std::span(*arguments, *count)) {
    if (argument.starts_with(DICTIONARY_OPTION))
      readDictionary(argument.substr(DICTIONARY_OPTION.size()));
  }
  setConsoleLogLevel(LogLevel::Error);
  // Static, so that the observer outlives this function.
  static const auto watching = observeFaults([](std::string_view) { std::abort(); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  fuzz({reinterpret_cast<const char*>(bytes), size});
  return 0;
}

}  // namespace vorla::test
