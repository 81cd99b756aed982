/*
 * Shows the help layout with a back button, and off a television turns the box upright with its
 * own picture and button place.
 */
#include "app/minigames/fruit/VorlaMsgBoxFruitMachineHelp.h"

#include "app/lobby/common/Settings.h"
#include "engine/render/nodes/ColorLayer.h"
#include "engine/render/nodes/Sprite.h"
#include "engine/scene/Director.h"

namespace vorla {
namespace {

constexpr Vec2 PHONE_BACK_AT{1420, 1420};

}  // namespace

void VorlaMsgBoxFruitMachineHelp::OnCreate() {
  if (!G_Settings->IsTv()) {
    // Width and height swap, so 1920 by 1080 would become 1080 by 1920; the mask is sized
    // separately and must follow.
    setSize({DESIGN_RESOLUTION.height, DESIGN_RESOLUTION.width});
    _blackMask->setSize(size());
  }
  const auto layout = AddLayout("csb_vl_fruit_machine_help.csb");
  BindCloseButton(*layout, "Button_back");
  if (!G_Settings->IsTv()) {
    layout->find<Sprite>("Sprite_bg")->setPicture("fruitMachine/fm_help_mobile.png");
    layout->find("Button_back")->setPosition(PHONE_BACK_AT);
  }
}

}  // namespace vorla
