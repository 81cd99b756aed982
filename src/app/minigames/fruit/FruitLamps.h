#pragma once

#include <array>
#include <vector>

#include "app/minigames/fruit/FruitLight.h"
#include "engine/scene/Handle.h"

namespace vorla {

class Node;
class Sprite;

/// The board's ring of 24 lamps and its JP light, as the light drives them.
class FruitLamps {
public:
  /// Finds the lamps in the board's layout, all dark.
  void Take(Node& layout);

  void ShowLamps(const std::vector<FruitLightOutput::LitLamp>& lamps) const;
  void FlashLamp(int lamp) const;
  void FlashRing() const;
  void PulseJp(Seconds each) const;
  void HideJp() const;

private:
  std::array<Handle<Sprite>, LAMP_COUNT> _fruitList;
  Handle<Sprite> _jpSprite;
};

}  // namespace vorla
