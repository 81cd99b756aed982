#include "support/engine/ResidentPeak.h"

#include <fstream>
#include <string>
#include <string_view>

namespace vorla::test {
namespace {

constexpr std::size_t KILOBYTE = 1024;

/// A line of the process's status, such as "VmRSS:", in bytes.
std::size_t statusBytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word;) {
    if (std::size_t kilobytes = 0; word == field && status >> kilobytes) {
      return kilobytes * KILOBYTE;
    }
  }
  return 0;
}

}  // namespace

ResidentPeak::ResidentPeak() {
  // Sets the peak to what is held now.
  std::ofstream restart("/proc/self/clear_refs");
  _known = restart && (restart << "5").flush() && statusBytes("VmHWM:") > 0;
  _start = statusBytes("VmRSS:");
}

std::size_t ResidentPeak::risenBytes() const {
  const std::size_t peak = statusBytes("VmHWM:");
  return peak > _start ? peak - _start : 0;
}

}  // namespace vorla::test
