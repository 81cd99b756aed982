/*
 * Turns a single dial in steps of 15 degrees, one timer per step, until five stages are done. Spin
 * resets the stage and starts a looping sound, Step turns and reschedules itself, and Stop frees
 * the box for closing or another draw. Back and touch close it only while _phase is Idle.
 */
#include "app/lobby/lobby/wheel/VorlaMsgBoxRotaryTable_yuan.h"

#include <fmt/core.h>

#include "app/lobby/common/view/ItemPicture.h"
#include "app/lobby/mainmgr/box/Boxes.h"
#include "engine/render/nodes/Sprite.h"
#include "engine/render/text/Label.h"

namespace vorla {
namespace {

constexpr int DEGREES_PER_STEP = 15;
constexpr int FULL_TURN = 360;

struct Stage {
  Seconds stepTime;
  bool endsAtPrize;  ///< else at the first position
};

// A full turn is 24 steps, so it takes 0.24 seconds at first and 0.6 in the last stage.
constexpr Stage STAGES[] = {
    {0.01, false}, {0.01, false}, {0.01, true}, {0.015, true}, {0.025, true}};

}  // namespace

void VorlaMsgBoxRotaryTable_yuan::OnCreate() {
  const auto layout = AddLayout("csb_vl_rotary_table.csb");
  _dial = layout->find("Sprite_rotary");
  FillPrizes();
  // The index counts from 1, while AngleOf takes a position from 0.
  TurnTo(AngleOf(_data.index - 1));
  OfferDraws(*layout);
}

void VorlaMsgBoxRotaryTable_yuan::FillPrizes() const {
  // The first position wins nothing and is left as drawn.
  for (int number = 2; number <= RotaryTable::PRIZE_COUNT; ++number) {
    const WheelPrize& prize = _data.prize_configs.at(number - 1);
    ShowBuiltInPicture(*_dial->find<Sprite>(fmt::format("Sprite_gift_{}", number)), prize.icon);
    _dial->find<Label>(fmt::format("Text_gift_{}", number))->setText(prize.name);
  }
}

void VorlaMsgBoxRotaryTable_yuan::TurnTo(int angle) {
  // Keeps the angle below 360, so that Step can compare it with a target exactly.
  _angle = angle % FULL_TURN;
  _dial->setRotation(static_cast<float>(_angle));
}

void VorlaMsgBoxRotaryTable_yuan::Spin(const LuckyDraw& /*draw*/) {
  _stage = 0;
  _runSound = G_Audio->playEffect("vl_rotary_table_run.mp3", /*loop=*/true);
  Step();
}

void VorlaMsgBoxRotaryTable_yuan::Step() {
  TurnTo(_angle + DEGREES_PER_STEP);
  // The targets and the starting angle must be multiples of 15, or the dial steps over its target
  // and never stops. As the turn comes before the test, a stage that starts on its target makes a
  // full turn: with the prize at 90, stage 2 ends there and stages 3 and 4 each go round once
  // more.
  if (_angle == AngleOf(STAGES[_stage].endsAtPrize ? _win : FIRST_PRIZE)) ++_stage;
  // Tested before STAGES is read again, as _stage may now be one past the end.
  if (_stage == std::size(STAGES)) return Stop();
  after(STAGES[_stage].stepTime, [this] { Step(); });
}

void VorlaMsgBoxRotaryTable_yuan::Stop() {
  _phase = Phase::Idle;
  ShowTips(_win == FIRST_PRIZE ? "很遗憾，什么都没中"
                               : "恭喜您获得" + _data.prize_configs.at(_win).name);
  G_Audio->stopEffect(_runSound);
  G_Audio->playEffect("vl_rotary_table_run_stop.mp3");
}

void VorlaMsgBoxRotaryTable_yuan::CloseIfIdle() {
  if (_phase == Phase::Idle) Close();
}

}  // namespace vorla
