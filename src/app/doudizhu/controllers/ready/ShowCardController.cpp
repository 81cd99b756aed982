/*
 * Runs an offer whose multiple falls while the player hesitates. The place decides the starting
 * multiple, offer() reschedules itself down to the lowest, and a click reports the multiple held
 * at that moment.
 */
#include "app/doudizhu/controllers/ready/ShowCardController.h"

#include <fmt/core.h>

#include "engine/render/nodes/Sprite.h"
#include "engine/widget/Widget.h"

namespace vorla::ddz {
namespace {

constexpr int HIGHEST_TIMES = 5;
constexpr int LOWEST_TIMES = 2;
constexpr int BLANK = 0;
constexpr Seconds NUMBER_TIME = 0.7;
constexpr Seconds BLANK_TIME = 0.1;

}  // namespace

ShowCardController::ShowCardController(Place place, std::function<void(int)> onConfirm,
                                       std::function<void()> onExpire)
    : Popup("ccb/ShowCard"),
      _place(place),
      _onConfirm(std::move(onConfirm)),
      _onExpire(std::move(onExpire)) {}

void ShowCardController::OnCreate() {
  find<Widget>("btnShowCard")->onClick([this] { onBtnShowCardClicked(); });
  offer(_place == Place::OnPopup ? HIGHEST_TIMES : LOWEST_TIMES);
}

void ShowCardController::onEnter() {
  // Skipping the base class on a board is what leaves the keys to that board.
  if (_place == Place::OnPopup) Popup::onEnter();
}

void ShowCardController::offer(int times) {
  _times = times;
  showNumber(times);
  // From 5, the next number follows every 0.8 s, so 2 appears at 2.4 s and the offer expires at
  // 3.1 s. During a blank, _times still holds the number just shown.
  if (times > LOWEST_TIMES) {
    after(NUMBER_TIME, [this] { showNumber(BLANK); });
    after(NUMBER_TIME + BLANK_TIME, [this] { offer(_times - 1); });
  } else if (_place == Place::OnPopup && _onExpire) {
    after(NUMBER_TIME, _onExpire);
  }
}

void ShowCardController::showNumber(int number) {
  find<Sprite>("times")->setPicture(fmt::format("mingpai_{}.png", number));
}

void ShowCardController::onBtnShowCardClicked() {
  if (_place == Place::OnBoard) setVisible(false);
  _onConfirm(_times);
}

}  // namespace vorla::ddz
