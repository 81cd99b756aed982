/*
 * Fills the strip once, on creation, from the cards and the multiple given to the constructor.
 */
#include "app/doudizhu/controllers/strips/PublicCardViewController.h"

#include <algorithm>

#include <fmt/core.h>

#include "app/doudizhu/views/cards/SmallCardView.h"
#include "engine/layout/Layout.h"
#include "engine/render/nodes/Sprite.h"

namespace vorla::ddz {

void PublicCardViewController::OnCreate() {
  addChild(loadLayout("ccb/PublicCardView"));
  // Slots are named from 1, so index 0 goes to "card1". Fewer cards leave the last slots unfilled,
  // and surplus cards are ignored.
  for (std::size_t index = 0; index < std::min(_cards.size(), LORD_CARD_COUNT); ++index) {
    find(fmt::format("card{}", index + 1))->add<SmallCardView>(_cards[index]);
  }
  const auto times = find<Sprite>("times");
  times->setVisible(_times == 2 || _times == 3);
  if (times->isVisible()) times->setPicture(fmt::format("#cards_multiple_{}.png", _times));
}

}  // namespace vorla::ddz
