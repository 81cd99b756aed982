/*
 * Draws 64-bit numbers from a Mersenne Twister and scales them by hand, since the standard
 * distributions may differ between libraries and would break the promise that a seed repeats.
 */
#include "engine/core/Random.h"

#include <random>

namespace vorla {
namespace {

std::uint64_t entropy() {
  std::random_device device;
  return (std::uint64_t{device()} << 32) | device();
}

}  // namespace

struct Random::Generator : std::mt19937_64 {
  using std::mt19937_64::mt19937_64;
};

Random::Random(std::optional<std::uint64_t> seed)
    : _generator(std::make_unique<Generator>(seed ? *seed : entropy())) {}

Random::~Random() = default;

std::uint64_t Random::next() {
  return (*_generator)();
}

int Random::between(int low, int high) {
  if (high <= low) return low;
  // With 64 bits over at most 2^32 values, the remainder's bias is below 2^-32.
  const auto values = static_cast<std::uint64_t>(std::int64_t{high} - low) + 1;
  // For 1 to 6 there are 6 values, so a remainder of 0 to 5 is added to 1.
  return static_cast<int>(low + static_cast<std::int64_t>(next() % values));
}

double Random::real(double low, double high) {
  // Keeps 53 bits, a double's precision, so `unit` stays below 1.
  const double unit = static_cast<double>(next() >> 11) * 0x1p-53;
  return low + unit * (high - low);
}

}  // namespace vorla
