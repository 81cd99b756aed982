#pragma once

#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/Global.h"

namespace vorla {

/// The only source of chance. One seed gives one sequence with every standard library.
class Random {
public:
  /// Without a seed, the system's entropy is used.
  explicit Random(std::optional<std::uint64_t> seed = {});
  ~Random();

  std::uint64_t next();

  /// Uniform from `low` to `high`, both included; `low` when the range is reversed.
  int between(int low, int high);

  /// Uniform in [low, high).
  double real(double low = 0, double high = 1);

  template <class Range>
  const auto& pick(const Range& range) {
    expect(std::size(range) > 0, "nothing to pick from");
    return std::data(range)[between(0, static_cast<int>(std::size(range)) - 1)];
  }

  template <class Range>
  void shuffle(Range& range) {
    for (int last = static_cast<int>(std::size(range)) - 1; last > 0; --last) {
      std::swap(range[last], range[between(0, last)]);
    }
  }

private:
  struct Generator;
  std::unique_ptr<Generator> _generator;
};

inline Global<Random> G_Random{"G_Random"};

}  // namespace vorla
