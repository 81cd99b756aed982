/*
 * Plays a draw as a chain of timed layers over a resting dial. Spin receives the draw, then timers
 * lead through RunAtFullSpeed and SlowDown to ShowPrize. Each stage takes away the layer in _spin
 * before it puts up its own, and _win, inherited from WheelBox, must be set before Spin. For a
 * later prize with _win at 4, the result shows 1.6 + 4 × 0.075 + 3.37 = 5.27 seconds after the
 * start.
 */
#include "app/lobby/lobby/wheel/VorlaMsgBoxRotaryTable.h"

#include <fmt/core.h>

#include "app/lobby/common/view/ItemPicture.h"
#include "app/lobby/mainmgr/box/Boxes.h"
#include "engine/render/nodes/Sprite.h"
#include "engine/render/text/Label.h"

namespace vorla {
namespace {

constexpr Seconds START_TIME = 1.6;
constexpr Seconds TIME_PER_PRIZE = 0.075;

// Both count from the moment at which the wheel begins to slow down.
constexpr Seconds REST_TIME = 1.92;
// The layers stay 1.45 seconds longer than REST_TIME, so the wheel is seen at rest before the
// prize box opens.
constexpr Seconds PRIZE_TIME = 3.37;

constexpr int DRAW_BUTTON_Z = 1;

constexpr const char* START_SOUND = "rotaryTable/rt_start.mp3";
constexpr const char* STOP_SOUND = "rotaryTable/rt_stop.mp3";

}  // namespace

void VorlaMsgBoxRotaryTable::OnCreate() {
  const auto layout = AddLayout("rotaryTable/stage");
  BindCloseButton(*layout);
  _stage = layout->find("Node_wheel");
  _dial = AddWheelLayer("csb_rolette_wait_1.csb")->find("bg_rolette");
  // The spinning layers go below the draw button, so that its focus ring stays in sight.
  OfferDraws(*_stage->addCentered(
      CreateCSBNodeWithAnimation("csb_rolette_wait_2.csb", Playback::Loop), DRAW_BUTTON_Z));
  G_Audio->preloadEffect(START_SOUND);
  G_Audio->preloadEffect(STOP_SOUND);
}

void VorlaMsgBoxRotaryTable::OnKeyClick(KeyName key) {
  if (key == KeyName::Ok) OnConfirmClick();
  if (key == KeyName::Back) OnKeypadBack();
}

Handle<Node> VorlaMsgBoxRotaryTable::AddWheelLayer(std::string_view file) {
  const auto layer = _stage->addCentered(CreateCSBNodeWithAnimation(file));
  // Not every layout has a dial or a draw text, so both are optional here. OnCreate, by contrast,
  // needs the dial of the first layer.
  if (const auto dial = layer->tryFind("bg_rolette")) FillPrizes(*dial);
  if (const auto text = layer->tryFind<Label>("Text_lucky")) text->setText(DrawText());
  return layer;
}

void VorlaMsgBoxRotaryTable::FillPrizes(const Node& dial) const {
  // The layout counts from 1 and the prizes from 0, so prize_configs[0] goes to Sprite_item1 and
  // Text_item1.
  int number = 1;
  for (const WheelPrize& prize : _data.prize_configs) {
    ShowBuiltInPicture(*dial.find<Sprite>(fmt::format("Sprite_item{}", number)),
                       "rotaryTable/" + prize.icon);
    dial.find<Label>(fmt::format("Text_item{}", number))->setText(prize.name);
    ++number;
  }
}

void VorlaMsgBoxRotaryTable::Spin(const LuckyDraw& draw) {
  _mysteryAward = draw.mystery_award;
  // An earlier draw may have left the dial turned to its prize.
  _dial->setRotation(0);
  _spin = AddWheelLayer("csb_rolette_start.csb");
  _sound = G_Audio->playEffect(START_SOUND);
  after(START_TIME, [this] { RunAtFullSpeed(); });
}

/// For just as long as it takes the drawn prize to come round to the pointer.
void VorlaMsgBoxRotaryTable::RunAtFullSpeed() {
  // The first prize needs no time at full speed, so that layer is skipped.
  if (_win == FIRST_PRIZE) return SlowDown();
  _spin->removeFromParent();
  _spin = AddWheelLayer("csb_rolette_max.csb");
  // Each place further round adds 0.075 seconds: _win at 4 runs for 0.3.
  after(TIME_PER_PRIZE * _win, [this] { SlowDown(); });
}

void VorlaMsgBoxRotaryTable::SlowDown() {
  _spin->removeFromParent();
  _spin = AddWheelLayer("csb_rolette_stop_1.csb");
  // Turns the whole stopping animation, so that one layout can end at any prize.
  _spin->setRotation(static_cast<float>(AngleOf(_win)));
  const auto pointer = AddWheelLayer("csb_rolette_stop_2.csb");

  // Must come before _sound is overwritten, or the handle of the starting sound is lost.
  G_Audio->stopEffect(_sound);
  _sound = G_Audio->playEffect(STOP_SOUND);
  after(REST_TIME, [this] {
    G_Audio->stopEffect(_sound);
    G_Audio->playEffect("vl_rotary_table_run_stop.mp3");
  });
  // The pointer layer has no member of its own, so the callback carries its handle.
  after(PRIZE_TIME, [this, pointer] {
    _spin->removeFromParent();
    pointer->removeFromParent();
    ShowPrize();
  });
}

void VorlaMsgBoxRotaryTable::ShowPrize() {
  _phase = Phase::Idle;
  if (_win == FIRST_PRIZE) {
    // The exchange hands the contents over and leaves _mysteryAward empty for the next draw.
    OpenBox(BOX_TYPE::MB_MYSTERIOUS_GIFT_BAG, std::exchange(_mysteryAward, {}));
  } else {
    OpenBox(BOX_TYPE::MB_ROTARY_TABLE_GET_ITEM, {_data.prize_configs.at(_win)});
  }

  // Without a free count the box stays open with the dial at the prize. With a count, 0 closes the
  // box, and 2 keeps it open with the dial unturned.
  if (!_data.free_lottery_count) {
    _dial->setRotation(static_cast<float>(AngleOf(_win)));
  } else if (*_data.free_lottery_count <= 0) {
    Close();
  }
}

}  // namespace vorla
