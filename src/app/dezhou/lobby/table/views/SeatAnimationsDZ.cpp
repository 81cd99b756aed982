/*
 * Plays two short effects built from layouts. SitAniDZ shows a newcomer's head, or gives way to
 * the real seat view where the picture is not a built-in one; WinAniDZ darkens the table, shows
 * the winnings as a figure and a pile of chips, and has faded out after two seconds. Neither node
 * removes itself.
 */
#include "app/dezhou/lobby/table/views/SeatAnimationsDZ.h"

#include <numeric>

#include "app/dezhou/common/ChipsDZ.h"
#include "app/dezhou/lobby/table/views/PlayerViewDZ.h"
#include "app/lobby/common/Formats.h"
#include "app/lobby/common/view/HeadPicture.h"
#include "app/lobby/common/view/VorlaCSB.h"
#include "app/share/effects/RoundPicture.h"
#include "engine/action/Actions.h"
#include "engine/render/nodes/ColorLayer.h"
#include "engine/render/text/Label.h"

namespace vorla::dz {

SitAniDZ::SitAniDZ(bool isTranslucent, std::string picture, Handle<PlayerViewDZ> view)
    : _isTranslucent(isTranslucent), _picture(std::move(picture)), _view(std::move(view)) {}

void SitAniDZ::OnCreate() {
  setAnchor(ANCHOR_CENTER);
  Handle<Node> layout = addChild(CreateCSBNodeWithAnimation("dezhou/csb_dz_sit_ani.csb"));
  auto player = layout->find<Sprite>("Sprite_player");
  if (!_picture.empty()) {
    if (BuiltInHeadPicture(_picture)) {
      ShowHeadPicture(*player, _picture);
    } else {
      player->setVisible(false);
      layout->find("tx_sit_cover1_4")->setVisible(false);
      if (_view) _view->setVisible(true);
    }
  }
  // 128 matches the dimmed look that PlayerViewDZ gives a translucent seat, so the change from one
  // to the other does not jump.
  if (_isTranslucent) player->runAction(act::sequence(act::delay(1.4), act::fadeTo(0.5, 128)));
}

WinAniDZ::WinAniDZ(WinnerRecordDZ winner) : _winner(std::move(winner)) {}

void WinAniDZ::OnCreate() {
  setAnchor(ANCHOR_CENTER);
  auto shade = create<ColorLayer>(Color{0, 0, 0});
  shade->setSize({1920, 1080});
  shade->setAnchor(ANCHOR_CENTER);
  shade->setOpacity(128);
  addChild(std::move(shade));
  Handle<Node> layout = addChild(CreateCSBNodeWithAnimation("dezhou/csb_dz_winani.csb"));
  RoundPicture::Fill(*layout->find("Node_1/rays"), "kit/rays.png", RoundPicture::Rays());
  const Chips total =
      std::accumulate(_winner.side_pot.begin(), _winner.side_pot.end(), _winner.main_pot);
  layout->find<Label>("Node_1/Text_chips")->setText("+" + GetConversionAmount(total));
  auto place = layout->find("Node_1/Sprite_win_chips");
  // The placed sprite only marks where the pile starts; chip i is set 8 * i further along y.
  place->setVisible(false);
  int i = 0;
  for (const std::string& picture : GetChipsMappingImgPath(total)) {
    auto chip = create<Sprite>(picture);
    chip->setAnchor(ANCHOR_CENTER);
    chip->setPosition(place->position() + Vec2{0, 8.0F * static_cast<float>(i++)});
    place->parent()->addChild(std::move(chip));
  }
}

void WinAniDZ::onEnter() {
  after(1.7, [this] {
    for (const auto& part : childHandles()) {
      if (part) {
        part->setCascades(true);
        part->runAction(act::fadeOut(0.3));
      }
    }
  });
}

}  // namespace vorla::dz
