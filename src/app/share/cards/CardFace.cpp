/*
 * Builds a card's front as a child node: a joker is one whole picture, while any other card is a
 * layout whose rank, small suit and large centre picture get names put together from the card's
 * code. The constructor fixes only size, anchor, scale and cascading; the picture itself is added
 * in OnCreate.
 */
#include "app/share/cards/CardFace.h"

#include <fmt/core.h>

#include "engine/layout/Layout.h"
#include "engine/render/nodes/Sprite.h"

namespace vorla {
namespace {

/// By suit digit, from 1.
constexpr std::string_view SUIT_LETTERS = "dphs";
constexpr Vec2 COURT_PICTURE_SHIFT{3, -5};

// Here 'a' in the code is the ten, while the returned "a" names the ace's picture.
std::string rankName(CardCode card) {
  switch (card.rankCharacter()) {
    case '1': return "a";
    case 'a': return "10";
    case 'b': return "j";
    case 'c': return "q";
    case 'd': return "k";
    default: return {card.rankCharacter()};
  }
}

Owned<Node> suitedFace(CardCode card) {
  const std::string rank = rankName(card);
  // Digit 1 gives 'd' and 4 gives 's'; at() throws for a digit outside 1 to 4 instead of reading
  // past the letters.
  const char suit = SUIT_LETTERS.at(card.suitDigit() - 1);
  const char color = suit == 'd' || suit == 'h' ? 'r' : 'b';

  auto face = loadLayout("csb_vl_card_big.csb");
  face->find<Sprite>("Sprite_val")->setPicture(fmt::format("#dz_{}_{}.png", rank, color));
  face->find<Sprite>("Sprite_small_color")->setPicture(fmt::format("#dz_{}_2.png", suit));
  const auto picture = face->find<Sprite>("Sprite_big_color");
  // Jacks, queens and kings have a picture for each rank and suit; the other ranks show the large
  // suit sign.
  if (rank == "j" || rank == "q" || rank == "k") {
    picture->setPicture(fmt::format("#dz_{}_{}_pic.png", rank, suit));
    picture->setPosition(picture->position() + COURT_PICTURE_SHIFT);
  } else {
    picture->setPicture(fmt::format("#dz_{}_1.png", suit));
  }
  return face;
}

Owned<Node> jokerFace(CardCode card) {
  return create<Sprite>(card == ddz::RED_JOKER ? "joker_red_ddz.png" : "joker_black_ddz.png");
}

}  // namespace

CardFace::CardFace(CardCode card, float scale) : _card(card) {
  setSize(CARD_SIZE);
  setAnchor(ANCHOR_CENTER);
  setScale(scale);
  setCascades(true);
}

void CardFace::OnCreate() {
  addCentered(_card.isJoker() ? jokerFace(_card) : suitedFace(_card));
}

void CardFace::addCornerMark() {
  if (_cornerMark) return;
  _cornerMark = add<Sprite>("#landowner_corner_mark_L.png");
  _cornerMark->setAnchor({1, 1});
  _cornerMark->setPosition({CARD_SIZE.width, CARD_SIZE.height});
}

}  // namespace vorla
