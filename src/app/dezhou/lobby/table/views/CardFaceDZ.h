#pragma once

#include <optional>

#include "app/dezhou/common/records/FieldsDZ.h"
#include "engine/render/nodes/Sprite.h"

namespace vorla::dz {

inline constexpr const char* CARD_BLANK = "dezhou/cards/dz_card_blank_1.png";
inline constexpr const char* CARD_BACK = "dezhou/cards/dz_card_back_1.png";

/// A card on the table that remembers which card it shows.
class CardSpriteDZ : public Sprite {
public:
  explicit CardSpriteDZ(std::optional<CardCode> card = {});

  std::optional<CardCode> _card;
};

/// Draws the face of a card on a sprite: the blank, the rank, the small suit under it and the big
/// suit or court picture in the corner. Nothing but the blank for no card.
void DrawCardFace(Sprite& card, std::optional<CardCode> code);

/// The rank, small suit and corner picture alone, on a sprite that keeps its own picture.
void DrawCardMarks(Sprite& card, std::optional<CardCode> code);

}  // namespace vorla::dz
