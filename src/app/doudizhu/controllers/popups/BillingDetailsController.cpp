/*
 * Fills the settlement panel from one row for each of the three seats. The layout names its nodes
 * by seat, so fillRow() serves all of them by joining "left", "my" or "right" to a fixed ending.
 * Outside a red-envelope room a timer also moves the dots behind the waiting text.
 */
#include "app/doudizhu/controllers/popups/BillingDetailsController.h"

#include <array>

#include "app/doudizhu/components/PopupOverlay.h"
#include "app/lobby/common/view/HeadPicture.h"
#include "app/lobby/common/view/VorlaCSB.h"
#include "engine/layout/Layout.h"
#include "engine/render/text/Label.h"

namespace vorla::ddz {
namespace {

constexpr float DROP = 170;
/// Higher, to leave room for the play-again buttons below the panel.
constexpr float RED_ENVELOPE_DROP = 50;
constexpr Color WINNER_COLOR{255, 0, 0};
constexpr Color LOSER_COLOR{37, 255, 88};

constexpr Seconds DOT_TIME = 0.2;
constexpr std::array<std::size_t, 6> DOTS{0, 1, 2, 3, 2, 1};

// The sign follows the outcome, not the number, so a minus is removed first: a loser's -40 reads
// "-40" and not "--40". Cutting it from the text also avoids negating the smallest 64-bit value,
// which would overflow.
std::string pointsOf(const BillingRow& row) {
  std::string points = std::to_string(row.scoreTotal);
  if (points.starts_with('-')) points.erase(0, 1);
  return (row.isWinner ? "+" : "-") + points;
}

}  // namespace

BillingDetailsController::BillingDetailsController(BillingRows rows, bool inRedEnvelopeRoom)
    : _rows(std::move(rows)), _inRedEnvelopeRoom(inRedEnvelopeRoom) {}

void BillingDetailsController::OnCreate() {
  add<ColorLayer>(BLACK, TABLE_DIMMING);
  addChild(loadLayout("ccb/BillingDetails"))->setY(_inRedEnvelopeRoom ? -RED_ENVELOPE_DROP : -DROP);
  fillRow("left", _rows.left);
  fillRow("my", _rows.my);
  fillRow("right", _rows.right);
  find("Text_wait")->setVisible(!_inRedEnvelopeRoom);
  find("Sprite_bg_wait")->setVisible(!_inRedEnvelopeRoom);
  if (!_inRedEnvelopeRoom) runWaitingText();
}

void BillingDetailsController::fillRow(const std::string& side, const BillingRow& row) {
  find<Label>(side + "UserLabel")->setText(row.nickname);
  find(side + "_landowner_icon")->setVisible(row.isLandlord);
  ShowHeadPicture(*find<Sprite>(side + "Icon/Sprite_head"), row.portrait.picture,
                  row.portrait.picture2);

  const auto points = find<Label>(side + "UserDetail");
  points->setText(pointsOf(row));
  points->setTextColor(row.isWinner ? WINNER_COLOR : LOSER_COLOR);
  find(side + "WinPlate")->setVisible(row.isWinner);

  // For a winner this mark is hidden but still gives the place: the animation goes to the same
  // parent at the same position, as a child of the hidden mark would not be seen.
  const auto loserMark = find(side + "UserSprite");
  loserMark->setVisible(!row.isWinner);
  if (!row.isWinner) return;
  loserMark->parent()
      ->addChild(CreateCSBNodeWithAnimation("csb_ddz_winword.csb", Playback::Loop))
      ->setPosition(loserMark->position());
}

void BillingDetailsController::runWaitingText() {
  const auto label = find<Label>("Text_wait");
  // The layout's words are kept apart as a base, so the dots replace each other instead of adding
  // up. The step is raised before use, so the first tick shows one dot.
  every(DOT_TIME, [label, words = label->text(), step = std::size_t{0}]() mutable {
    label->setText(words + std::string(DOTS[++step % DOTS.size()], '.'));
  });
}

}  // namespace vorla::ddz
