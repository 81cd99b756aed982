/*
 * Slides a short text to its resting height and closes it after a set time. `OnCreate` must come
 * first, as it finds the image and the height that `ShowAnimation` uses.
 */
#include "app/lobby/mainmgr/dialogs/VorlaMsgBoxTips.h"

#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/lobby/mainmgr/module/VorlaGames.h"
#include "engine/action/Actions.h"
#include "engine/render/text/Label.h"

namespace vorla {
namespace {

constexpr Seconds SLIDE_TIME = 0.5;
constexpr Seconds SHOW_TIME = 2.5;

constexpr float PORTRAIT_ROTATION = -90;
constexpr float PORTRAIT_SCALE = 0.653F;
constexpr float PORTRAIT_RISE = 930;

}  // namespace

void VorlaMsgBoxTips::OnCreate() {
  const auto layout = AddLayout("csb_vl_tips.csb");
  layout->find<Label>("Text_tips")->setText(_text);
  _image = layout->find("Image_tips");
  _restingHeight = layout->size().height;
  if (ShowsAnyOf(G_VorlaGames->UprightGameBoxes())) TurnToPortrait(*layout);
}

/// Over a game that is played with the device upright.
void VorlaMsgBoxTips::TurnToPortrait(Node& layout) {
  setRotation(PORTRAIT_ROTATION);
  layout.setScale(PORTRAIT_SCALE);
  // Start and rest rise by the same 930, so the slide keeps its length.
  _image->setY(_image->position().y + PORTRAIT_RISE);
  _restingHeight += PORTRAIT_RISE;
}

void VorlaMsgBoxTips::ShowAnimation() {
  _image->runAction(act::moveTo(SLIDE_TIME, {_image->position().x, _restingHeight}, Ease::out(3)));
  // Counted from the start of the slide: of the 2.5 seconds, 0.5 go to the movement and 2 to
  // resting.
  after(SHOW_TIME, [this] { Close(); });
}

}  // namespace vorla
