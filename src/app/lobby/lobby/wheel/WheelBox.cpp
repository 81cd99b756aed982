/*
 * Runs one free draw at a time through the phases Idle, Waiting and Spinning. A click sends the
 * request, the server's draw event refreshes the count and starts the subclass's Spin, and a
 * failed request leads back to Idle.
 */
#include "app/lobby/lobby/wheel/WheelBox.h"

#include <fmt/core.h>

#include "app/lobby/common/RequestFailure.h"
#include "app/lobby/common/VorlaCommon.h"
#include "app/lobby/common/VorlaEvent.h"
#include "app/lobby/mainmgr/box/Boxes.h"
#include "app/lobby/network/VorlaNetworkMgr.h"
#include "engine/render/text/Label.h"

namespace vorla {
namespace {

constexpr int DEGREES_PER_PRIZE = 360 / RotaryTable::PRIZE_COUNT;

}  // namespace

int WheelBox::AngleOf(int position) {
  return DEGREES_PER_PRIZE * position;
}

void WheelBox::OfferDraws(const Node& layout) {
  _drawText = layout.find<Label>("Text_lucky");
  ShowDrawsLeft();
  AddButton(layout, "Button_lucky", [this] { OnConfirmClick(); });
  AddCustomEvent(*this, VorlaEvent::ROTARY_TABLE_LUCKY_DRAW,
                 [this](const LuckyDraw& draw) { OnDraw(draw); });
  OnRequestFailure(*this, [this] {
    // A failure while the wheel turns must not free the button, so only Waiting is undone.
    if (_phase == Phase::Waiting) _phase = Phase::Idle;
  });
}

void WheelBox::OnConfirmClick() {
  if (_phase != Phase::Idle || !_data.free_lottery_count) return;
  if (*_data.free_lottery_count <= 0) {
    ShowTips("次数已用完");
    Close();
    return;
  }
  _phase = Phase::Waiting;
  G_VorlaNetworkMgr->SendMsg(VorlaCommand::ROTARY_TABLE_LUCKY_DRAW, Json::object(),
                             HoldsInputWhileWaiting());
}

void WheelBox::OnDraw(const LuckyDraw& draw) {
  _data.free_lottery_count = draw.free_lottery_count;
  ShowDrawsLeft();
  // A draw that arrives during a spin still updates the count above, but neither moves _win nor
  // starts a second spin.
  if (std::exchange(_phase, Phase::Spinning) == Phase::Spinning) return;
  // An id that is not on the wheel leaves _win as it was.
  _win = _data.PositionOf(draw.id).value_or(_win);
  Spin(draw);
}

const std::string& WheelBox::DrawText() const {
  return _drawText->text();
}

void WheelBox::ShowDrawsLeft() const {
  if (_data.free_lottery_count)
    _drawText->setText(fmt::format("免费{}次", *_data.free_lottery_count));
}

}  // namespace vorla
