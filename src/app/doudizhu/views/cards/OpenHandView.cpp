/*
 * Draws a hand as small cards, ten to a row, and builds them all anew when the hand changes.
 */
#include "app/doudizhu/views/cards/OpenHandView.h"

#include <cstdlib>

#include "app/doudizhu/views/cards/SmallCardView.h"

namespace vorla::ddz {
namespace {

constexpr float CARD_SCALE = 0.6F;
constexpr int ROW_CARDS = 10;

/// Half a card's cell.
constexpr Vec2 STEP{38.5F, -50.5F};

}  // namespace

void OpenHandView::refreshCards(Cards cards) {
  _cards = std::move(cards);
  // layOut only adds views, so the old ones must go first.
  removeAllChildren();
  layOut();
}

void OpenHandView::dockTo(Vec2 corner) {
  // The origin is the first card's centre, half a cell right of and below its corner.
  setPosition(corner + STEP);
}

void OpenHandView::layOut() {
  for (int index = 0; const CardCode card : _cards) {
    // Index 12 gives row 1 and column 2, placed at (77, -50.5).
    const auto [row, column] = std::div(index++, ROW_CARDS);
    const auto view = add<SmallCardView>(card, /*landlordMark=*/false, CARD_SCALE);
    view->setPosition({STEP.x * static_cast<float>(column), STEP.y * static_cast<float>(row)});
  }
}

}  // namespace vorla::ddz
