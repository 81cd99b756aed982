#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vorla::test {

/// Each fuzzer defines this. A crash, a leak, a hang, any fault and a failed `check` are findings.
void fuzz(std::string_view input);

void check(bool holds, std::string_view promise);

/// Whether a file of this name would land inside its folder. Decided apart from the code's own
/// test.
bool staysInside(const std::string& name);

/// The words of the dictionary that the fuzzer was started with.
const std::vector<std::string>& dictionary();

}  // namespace vorla::test
