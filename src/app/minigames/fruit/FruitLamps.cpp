/*
 * Turns the light's lamp numbers, counted from 1, into sprites and plays their fades. Take must
 * run first, as the other methods use the sprites it finds. Those that show or flash sprites stop
 * running actions first, so that an old fade cannot go on changing the opacity just set.
 */
#include "app/minigames/fruit/FruitLamps.h"

#include <fmt/format.h>

#include "engine/action/Actions.h"
#include "engine/render/nodes/Sprite.h"

namespace vorla {
namespace {

constexpr Seconds LAMP_FLASH = 0.05;
constexpr Seconds RING_FLASH = 0.15;

}  // namespace

void FruitLamps::Take(Node& layout) {
  for (int lamp = 1; lamp <= LAMP_COUNT; ++lamp) {
    _fruitList[lamp - 1] = layout.find<Sprite>(fmt::format("Sprite_fruit_{}", lamp));
    _fruitList[lamp - 1]->setVisible(false);
  }
  _jpSprite = layout.find<Sprite>("Sprite_jp");
  _jpSprite->setVisible(false);
}

void FruitLamps::ShowLamps(const std::vector<FruitLightOutput::LitLamp>& lamps) const {
  for (const auto& lamp : _fruitList) {
    lamp->stopAllActions();
    lamp->setOpacity(OPAQUE);
    lamp->setVisible(false);
  }
  // Lamp numbers must lie within 1 to LAMP_COUNT, as they index the array directly. An empty list
  // leaves the whole ring dark.
  for (const auto& [lamp, opacity] : lamps) {
    _fruitList[lamp - 1]->setOpacity(opacity);
    _fruitList[lamp - 1]->setVisible(true);
  }
}

// Visibility is left alone here: a hidden lamp stays hidden through its flash, unlike in
// FlashRing.
void FruitLamps::FlashLamp(int lamp) const {
  const auto& sprite = _fruitList[lamp - 1];
  sprite->stopAllActions();
  sprite->setOpacity(OPAQUE);
  sprite->runAction(act::sequence(act::fadeOut(LAMP_FLASH), act::fadeIn(LAMP_FLASH)));
}

void FruitLamps::FlashRing() const {
  for (const auto& sprite : _fruitList) {
    sprite->stopAllActions();
    sprite->setVisible(true);
    sprite->setOpacity(OPAQUE);
    sprite->runAction(act::sequence(act::fadeOut(RING_FLASH), act::fadeIn(RING_FLASH)));
  }
}

// One pulse lasts twice `each`, so callers pass half of their period.
void FruitLamps::PulseJp(Seconds each) const {
  _jpSprite->stopAllActions();
  _jpSprite->setVisible(true);
  _jpSprite->setOpacity(OPAQUE);
  _jpSprite->runAction(act::sequence(act::fadeOut(each), act::fadeIn(each)));
}

void FruitLamps::HideJp() const {
  _jpSprite->stopAllActions();
  _jpSprite->setVisible(false);
}

}  // namespace vorla
