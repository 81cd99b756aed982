// Changing bytes mostly breaks JSON, which then tests only the parser. This changes values.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>

#include <fmt/format.h>

#include "engine/core/Text.h"
#include "engine/core/encoding/Json.h"
#include "fuzz/support/Fuzzing.h"

// The byte-level mutator that libFuzzer brings along. It changes the buffer in place and returns
// the new size, which stays within room.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* bytes, std::size_t size, std::size_t room);

namespace vorla::test {
namespace {

/// Half an hour after the start of the fuzzers' clock, in seconds since 1970.
constexpr std::int64_t SOON = 1'767'443'400;

// Picks one line of an input, walks down a random path through its JSON and changes one place on
// the way.
class JsonMutator {
public:
  // The seed is the one source of chance, so the same input, dictionary and seed give the same
  // change again.
  explicit JsonMutator(unsigned seed) : _chance(seed) {}

  /// False if the chosen line holds no JSON.
  bool mutateOneLine(std::string& input) {
    std::vector<std::string> lines = split(input, '\n');
    std::string& line = lines[below(lines.size())];
    // Text before the brace is kept, so in "107 {"id":25}" the "107 " survives. Without a brace
    // npos is clamped to the line's end, and the parser gets an empty string where substr(npos)
    // would throw.
    const std::size_t start = std::min(line.find('{'), line.size());
    const auto json = Json::parse(line.substr(start));
    if (json) line.replace(start, line.npos, mutate(*json).dump());
    input = fmt::format("{}", fmt::join(lines, "\n"));
    return json.has_value();
  }

  bool oneIn(std::size_t count) { return below(count) == 0; }

private:
  // Count must not be zero, since it divides. Callers rule out empty containers first.
  std::size_t below(std::size_t count) { return _chance() % count; }

  // An empty value is replaced at once, which ends the walk and keeps below() from a zero count
  // further down.
  Json mutate(Json json) {
    if (json.isObject() && oneIn(4)) return json.set(word(), anything());
    if (json.size() == 0 || oneIn(12)) return anything();
    if (json.isArray()) return mutateItems(json.items());
    const Json::Member member = json.members()[below(json.size())];
    return json.set(member.first, mutate(member.second));
  }

  // Removes an item in 1/6 of cases, repeats one at the end in 5/6 * 1/5 = 1/6, and changes one in
  // the remaining 2/3.
  Json mutateItems(std::vector<Json> items) {
    const std::size_t index = below(items.size());
    if (oneIn(6)) {
      items.erase(items.begin() + static_cast<std::ptrdiff_t>(index));
    } else if (oneIn(5)) {
      items.push_back(Json(items[index]));
    } else {
      items[index] = mutate(items[index]);
    }
    return Json::array(items);
  }

  // Two of the eight cases nest further, so the depth is not bounded but each level is four times
  // less likely than the last. Case 3 gives -2 to 21, case 4 a time within the hour up to SOON.
  Json anything() {
    switch (below(8)) {
      case 0: return Json::object({{word(), anything()}});
      case 1: return Json::array({anything()});
      // A word that is itself JSON, such as 25 or true, enters as that value, and any other as a
      // string.
      case 2: return Json::parse(word()).value_or(word());
      case 3: return static_cast<int>(below(24)) - 2;
      case 4: return SOON - static_cast<std::int64_t>(below(3600));
      default: return extreme();
    }
  }

  Json extreme() {
    using Long = std::numeric_limits<std::int64_t>;
    using Int = std::numeric_limits<int>;
    const Json values[] = {Json(),        true,           false,       "",
                           Json::array(), Json::object(), Long::min(), Long::max(),
                           Int::min(),    Int::max(),     1e300,       1e-300,
                           -0.5,          "1e18",         "../x",      "a|b&c,d"};
    return values[below(std::size(values))];
  }

  std::string word() {
    return dictionary().empty() ? "" : dictionary()[below(dictionary().size())];
  }

  std::mt19937 _chance;
};

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* bytes, std::size_t size,
                                               std::size_t room, unsigned seed) {
  JsonMutator mutator(seed);
  std::string input(bytes, bytes + size);
  // The JSON change works on a copy, so when it finds no JSON or outgrows the room, the bytes are
  // still as they came and can go to the plain mutator. One input in four goes there directly.
  if (mutator.oneIn(4) || !mutator.mutateOneLine(input) || input.size() > room) {
    return LLVMFuzzerMutate(bytes, size, room);
  }
  std::ranges::copy(input, bytes);
  return input.size();
}

}  // namespace vorla::test
