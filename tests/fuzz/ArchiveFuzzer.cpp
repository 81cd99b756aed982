// The unpacking of an update's zip archive.

#include "fuzz/support/Fuzzing.h"
#include "host/update/Archive.h"

namespace vorla::test {

// The allowance is passed in and counted down by the unpacking, while the callback keeps its own
// sum to compare. An archive of 1000 bytes must leave 65536 - 1000 = 64536. This is asked only of
// one that unpacked whole.
void fuzz(std::string_view input) {
  constexpr std::int64_t ALLOWANCE = 64 * 1024;
  std::int64_t allowance = ALLOWANCE;
  std::int64_t unpacked = 0;
  const bool whole =
      host::unpackArchive(input, allowance, [&](const std::string& name, std::string_view content) {
        check(staysInside(name), "an unpacked file stays in the store");
        unpacked += std::ssize(content);
        return true;
      });
  check(unpacked <= ALLOWANCE, "an archive unpacks to no more than it may");
  check(!whole || allowance == ALLOWANCE - unpacked,
        "the allowance goes down by what was unpacked");
}

}  // namespace vorla::test
