/*
 * Splits an amount greedily into chip pictures, and stacks such a list upwards as sprites.
 */
#include "app/share/chips/ChipPile.h"

#include "engine/render/nodes/Sprite.h"

namespace vorla {

std::vector<std::string> ChipPile(std::int64_t amount, std::span<const ChipKind> kinds,
                                  std::string_view rest, std::size_t most) {
  std::vector<std::string> pile;
  std::int64_t left = amount;
  for (const ChipKind& kind : kinds) {
    // A value of 0 would never lower `left`, and would fill the pile up to `most`.
    if (kind.value <= 0) continue;
    for (; left >= kind.value && pile.size() < most; left -= kind.value) {
      pile.emplace_back(kind.picture);
    }
  }
  // With kinds of 100 and 10 and room for six, 234 gives two, three and a rest chip for the 4; 245
  // fills the pile with two and four, so its 5 goes unshown.
  if (left > 0 && pile.size() < most) pile.emplace_back(rest);
  return pile;
}

void ChipStack::Refresh(const std::vector<std::string>& pictures) {
  removeAllChildren();
  float height = 0;
  for (const std::string& picture : pictures) {
    const auto chip = add<Sprite>(picture);
    chip->setAnchor({0.5F, 0});
    chip->setPosition({0, height});
    height += _step;
  }
}

}  // namespace vorla
