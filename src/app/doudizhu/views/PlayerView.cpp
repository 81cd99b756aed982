/*
 * Fits itself to the portrait layout and draws the player's head into it. The constructor only
 * stores its portrait, because the sprite that updateUI draws on does not exist before OnCreate.
 */
#include "app/doudizhu/views/PlayerView.h"

#include "app/lobby/common/view/HeadPicture.h"
#include "engine/layout/Layout.h"

namespace vorla::ddz {
namespace {

constexpr float OPPONENT_SCALE = 0.9F;

}  // namespace

PlayerView::PlayerView(Portrait portrait, bool isMe) : _firstPortrait(std::move(portrait)) {
  setAnchor(ANCHOR_CENTER);
  setScale(isMe ? 1 : OPPONENT_SCALE);
}

void PlayerView::OnCreate() {
  auto layout = loadLayout("table/portrait");
  // The size is read first, as the next line gives the layout away.
  setSize(layout->size());
  _head = addCentered(std::move(layout))->find<Sprite>("Sprite_head");
  updateUI(_firstPortrait);
}

void PlayerView::updateUI(const Portrait& portrait) {
  ShowHeadPicture(*_head, portrait.masking ? portrait.picture2 : portrait.picture,
                  portrait.picture2);
}

}  // namespace vorla::ddz
