/*
 * Draws a card as a blank picture with up to three named child sprites on it. The names let a
 * later drawing find and replace the earlier marks.
 */
#include "app/dezhou/lobby/table/views/CardFaceDZ.h"

#include "app/dezhou/config/ConfigDZ.h"

namespace vorla::dz {
namespace {

constexpr const char* MARKS[] = {"paimian", "paisexiao", "paiseda"};

void Mark(Sprite& card, const std::string& picture, const char* name, Vec2 at, Vec2 anchor) {
  auto mark = create<Sprite>(picture);
  mark->setName(name);
  mark->setAnchor(anchor);
  mark->setPosition(at);
  card.addChild(std::move(mark));
}

}  // namespace

// Remembers the card but shows the blank; the marks come with DrawCardFace.
CardSpriteDZ::CardSpriteDZ(std::optional<CardCode> card) : Sprite(CARD_BLANK), _card(card) {
  setAnchor(ANCHOR_CENTER);
}

void DrawCardMarks(Sprite& card, std::optional<CardCode> code) {
  for (const char* name : MARKS) {
    // Without this, a second drawing would pile new marks on the old ones.
    if (auto old = card.tryFind(name)) old->removeFromParent();
  }
  if (!code) return;
  const SuitPicturesDZ suits = GetCardMappingColorName(code);
  const char rank = code->rankCharacter();
  const bool court = rank == 'b' || rank == 'c' || rank == 'd';
  Mark(card, CardMapping(*code), MARKS[0], {27, 142}, ANCHOR_CENTER);
  Mark(card, suits.small, MARKS[1], {27, 92}, ANCHOR_CENTER);
  // The anchor {1, 0} makes the position that of the picture's lower right corner.
  Mark(card, suits.big, MARKS[2], court ? Vec2{120, 9} : Vec2{117, 14}, {1, 0});
}

void DrawCardFace(Sprite& card, std::optional<CardCode> code) {
  card.setPicture(CARD_BLANK);
  DrawCardMarks(card, code);
}

}  // namespace vorla::dz
