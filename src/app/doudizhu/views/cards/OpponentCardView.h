#pragma once

#include "app/share/cards/CardFace.h"
#include "engine/render/nodes/Sprite.h"

namespace vorla::ddz {

/// The card back that stands for an opponent's hand.
class OpponentCardView : public Sprite {
public:
  OpponentCardView() : Sprite(CARD_BACK) { setScale(SCALE); }

private:
  static constexpr float SCALE = 0.6F;
};

}  // namespace vorla::ddz
