#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace vorla {

/// One value of chip, and its picture.
struct ChipKind {
  std::int64_t value;
  std::string_view picture;
};

/// No pile is taller.
inline constexpr std::size_t MOST_CHIPS = 6;

/// The pictures of a pile for `amount`, bottom first: as many of each kind as fit, the kinds
/// taken largest first, then one `rest` chip for what is left, and no more than `most` in all.
/// Nothing for 0 or less.
std::vector<std::string> ChipPile(std::int64_t amount, std::span<const ChipKind> kinds,
                                  std::string_view rest, std::size_t most = MOST_CHIPS);

/// A spot's pile: the chips stand one on another, `step` apart, from the node's origin up.
class ChipStack : public Node {
public:
  explicit ChipStack(float step) : _step(step) {}

  /// Replaces the pile.
  void Refresh(const std::vector<std::string>& pictures);

private:
  float _step;
};

}  // namespace vorla
