/*
 * Offers a gift to grab by touch or key for 12 seconds. Both ways lead through onKeypadConfirm(),
 * which runs the grab callback and locks for a second. The result comes in from outside through
 * handlePlunderGiftResult(), which closes the popup, shows the failure, or raises an alert over
 * it.
 */
#include "app/doudizhu/controllers/popups/prizes/PrizeButtonController.h"

#include "app/doudizhu/components/SceneComponents.h"
#include "app/doudizhu/controllers/popups/GeneralPurposeAlertController.h"
#include "engine/action/Actions.h"
#include "engine/render/nodes/FrameAnimation.h"
#include "engine/render/nodes/Sprite.h"
#include "engine/render/text/Label.h"
#include "engine/widget/Widget.h"

namespace vorla::ddz {
namespace {

constexpr int OFFER_FRAMES = 2;
constexpr Seconds OFFER_FRAME_TIME = 0.1;
constexpr Seconds OFFER_TIME = 12;
constexpr Seconds LOCK_TIME = 1;
constexpr Seconds FAILURE_TIME = 5;

}  // namespace

PrizeButtonController::PrizeButtonController(std::string_view text, std::function<void()> onGrab)
    : Popup("ccb/PrizeButton"), _onGrab(std::move(onGrab)) {
  find<Label>("label")->setText(text);
}

void PrizeButtonController::OnCreate() {
  const auto frames = act::numberedPictures("prizeClick_", OFFER_FRAMES);
  find("prizeClick")->runAction(act::forever(act::animate(frames, OFFER_FRAME_TIME)));
  find<Widget>("prizeButton")->onTouchPhase([this](TouchPhase phase) {
    // Grabs as the touch begins, without waiting for the release.
    if (phase == TouchPhase::Began) onKeypadConfirm();
  });
  after(OFFER_TIME, [this] { close(); });
}

bool PrizeButtonController::onKeypadConfirm() {
  // After a failure the first test ends it, and no lock is taken. Otherwise the exchange takes the
  // lock, and a press that finds it taken is dropped.
  if (_canClose || std::exchange(_lock, true)) return true;
  // Time frees the lock, not the result, so a grab that gets no answer can be repeated.
  after(LOCK_TIME, [this] { _lock = false; });
  _onGrab();
  return true;
}

bool PrizeButtonController::onKeypadBack() {
  if (_canClose) close();
  return true;
}

void PrizeButtonController::handlePlunderGiftResult(Outcome outcome, std::string_view text) {
  const auto prize = find<Sprite>("prizeClick");
  // The blinking runs forever, and its next frame would replace the still picture set below.
  prize->stopAllActions();
  prize->setPicture("prizeClick_1.png");
  switch (outcome) {
    case Outcome::Won: return close();
    case Outcome::Failed:
      // From here on Back may close the popup, and further grabs are ignored.
      _canClose = true;
      find<Label>("label")->setText(text);
      // The offer's own timer still runs, and the earlier one closes the popup: a failure after 9
      // seconds stays for 3.
      return after(FAILURE_TIME, [this] { close(); });
    // A refusal leaves the flag alone, so the player may grab again until the offer ends.
    case Outcome::Refused:
      // Topmost, as this popup is: below it, the alert could not be seen or answered.
      openPopup<GeneralPurposeAlertController>({.topmost = true, .nooverlay = true},
                                               TABLE_TIP_TITLE, text);
      return;
  }
}

}  // namespace vorla::ddz
