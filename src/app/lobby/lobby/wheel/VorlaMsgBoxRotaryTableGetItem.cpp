/*
 * Shows the prizes it was given and closes on the button, a key or a touch, which all end in
 * isCloseOrRun. That path also decides whether the bag opens next.
 */
#include "app/lobby/lobby/wheel/VorlaMsgBoxRotaryTableGetItem.h"

#include <algorithm>

#include "app/lobby/common/view/ItemPicture.h"
#include "app/lobby/mainmgr/box/Boxes.h"
#include "engine/audio/Audio.h"
#include "engine/render/nodes/Sprite.h"
#include "engine/render/text/Label.h"

namespace vorla {
namespace {

constexpr std::size_t MOST_PRIZES = 3;

}  // namespace

void VorlaMsgBoxRotaryTableGetItem::OnCreate() {
  const auto layout = AddLayout("csb_vl_rotary_table_getitem.csb");
  AddButton(*layout, "Button_getItem", [this] { isCloseOrRun(); });
  // With four or more prizes none is shown, but the box still opens and can be dismissed.
  if (_prizes.size() <= MOST_PRIZES) ShowPrizes(*layout->find("getitem"));
}

void VorlaMsgBoxRotaryTableGetItem::ShowPrizes(Node& slots) const {
  for (const WheelPrize& prize : _prizes) {
    const auto slot = slots.addChild(CreateCSBNodeWithAnimation("rotaryTable/prize"));
    // Icons here carry the rt_ prefix: an icon "a" is looked up as rotaryTable/rt_a.
    ShowBuiltInPicture(*slot->find<Sprite>("Sprite_item"), "rotaryTable/rt_" + prize.icon);
    slot->find<Label>("Text_title")->setText(prize.name);
  }
}

void VorlaMsgBoxRotaryTableGetItem::OnShow() {
  G_Audio->playEffect("s_rotary_table_get_item.mp3");
}

void VorlaMsgBoxRotaryTableGetItem::isCloseOrRun() {
  // One such prize is enough, and several still open the bag only once.
  if (std::ranges::any_of(_prizes, &WheelPrize::is_go_package)) OpenBox(BOX_TYPE::MB_BAG);
  Close();
}

}  // namespace vorla
