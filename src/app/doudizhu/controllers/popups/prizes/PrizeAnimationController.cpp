/*
 * Plays a gift box in two stages. At creation the box drops and waits; giftOpenAnimation() then
 * replaces it with the opening frames, and when these end the prizes spread out and a last timer
 * closes the popup. The flag _canClose parts the two stages: it stops a second opening and lets
 * Back close the popup.
 */
#include "app/doudizhu/controllers/popups/prizes/PrizeAnimationController.h"

#include <algorithm>
#include <cctype>

#include "app/share/effects/RoundPicture.h"
#include "engine/action/Actions.h"
#include "engine/layout/Layout.h"
#include "engine/layout/Timeline.h"
#include "engine/render/nodes/FrameAnimation.h"
#include "engine/render/nodes/Sprite.h"
#include "engine/storage/FileSystem.h"

namespace vorla::ddz {
namespace {

constexpr int DROP_FRAMES = 12;
constexpr Seconds DROP_TIME = 1;
// Counted from the end of the drop, so this timer closes the popup 1 + 20 = 21 seconds after
// creation, whether or not the box was opened.
constexpr Seconds LONGEST_WAIT = 20;

constexpr int OPENING_FRAMES = 5;
constexpr Seconds OPENING_FRAME_TIME = 0.1;
constexpr Seconds PRIZES_TIME = 3.7;
constexpr Seconds PRIZE_RISE_TIME = 0.6;
constexpr float PRIZE_SPREAD = 50;

/// An id comes from the server, and becomes part of a file's name.
bool isPlainId(std::string_view id) {
  // The character is taken as unsigned because std::isalnum is undefined for most negative values.
  // Dots and slashes fail the test, so an id such as "../a" cannot name another folder.
  const auto isPlain = [](unsigned char character) {
    return std::isalnum(character) || character == '_' || character == '-';
  };
  return !id.empty() && std::ranges::all_of(id, isPlain);
}

// An id that is not plain gives no picture, and showPrize() then leaves the layout's own in place.
std::optional<std::string> downloadedPicture(const std::string& id) {
  if (!isPlainId(id)) return {};
  return readFile(G_Files->writablePath("sdkdownload/prize_small/c_" + id + ".png"));
}

}  // namespace

void PrizeAnimationController::OnCreate() {
  RoundPicture::Fill(*find("light"), "kit/rays.png", RoundPicture::Rays());
  const auto frames = act::numberedPictures("prizedown_", DROP_FRAMES);
  find("box")->runAction(act::animate(frames, DROP_TIME / DROP_FRAMES));
  after(DROP_TIME, [this] { find("light")->setVisible(true); });
  after(DROP_TIME + LONGEST_WAIT, [this] { close(); });
}

void PrizeAnimationController::giftOpenAnimation(const std::vector<std::string>& fileids) {
  if (std::exchange(_canClose, true)) return;
  find("box")->removeFromParent();
  // The opening may come during the drop, before the timer from OnCreate() has shown the light.
  find("light")->setVisible(true);
  const auto opening = find("opening");
  const auto frames = act::numberedPictures("prize_", OPENING_FRAMES);
  opening->setVisible(true);
  opening->runAction(act::sequence(act::animate(frames, OPENING_FRAME_TIME),
                                   act::call([this, fileids] { burst(fileids); })));
}

void PrizeAnimationController::burst(const std::vector<std::string>& fileids) {
  timelineOf(layout())->play();
  // A single prize stays in the middle, and two move 50 to either side. From the third on they are
  // not shown, and with none only the timeline plays.
  if (fileids.size() == 1) showPrize(fileids[0], 0);
  if (fileids.size() > 1) {
    showPrize(fileids[0], -PRIZE_SPREAD);
    showPrize(fileids[1], PRIZE_SPREAD);
  }
  after(PRIZES_TIME, [this] { close(); });
}

void PrizeAnimationController::showPrize(const std::string& fileid, float x) {
  const auto prize = addChild(loadLayout("table/prize"));
  prize->setName("prize");
  prize->runAction(act::moveBy(PRIZE_RISE_TIME, {x, 0}));
  if (auto bytes = downloadedPicture(fileid)) {
    prize->find<Sprite>("picture")->setEncodedPicture(std::move(*bytes), fileid);
  }
}

bool PrizeAnimationController::onKeypadBack() {
  if (_canClose) close();
  // Back counts as handled even before the opening, when it does nothing.
  return true;
}

}  // namespace vorla::ddz
