/*
 * Plays the card game through its visible controls alone. playUntil() looks at the table again and
 * again: if a board shows, answerBoard() deals with it by key or by tap, and otherwise a little
 * game time passes.
 */
#include "support/TablePlay.h"

#include <algorithm>

#include "app/doudizhu/controllers/boards/TurnBoard.h"
#include "app/doudizhu/views/cards/BigCardView.h"

namespace vorla::test {
namespace {

constexpr Seconds GLANCE = 0.25;
// Looks that answer a board count too; if none did, the limit would come after 4000 * 0.25 = 1000
// seconds of game time.
constexpr int MOST_GLANCES = 4000;

void tapLowestCard(Hall& hall) {
  const auto cards = allShowing<ddz::BigCardView>();
  // The card farthest to the right is taken as the lowest.
  hall.tap(std::ranges::max(cards, {}, [](const auto& card) { return card->position().x; }));
}

void playByTouch(Hall& hall) {
  const auto board = allShowing<ddz::TurnBoard>().at(0);
  // The board is tested again after this tap, because the tap may already have closed it.
  showing("btnHint") ? hall.tap("btnHint") : tapLowestCard(hall);
  // A hint that finds nothing passes.
  if (board) hall.tap(showing("btnConfirm") ? "btnConfirm" : "btnSendCard");
}

void playByRemote(Hall& hall) {
  const auto board = allShowing<ddz::TurnBoard>().at(0);
  hall.press(KeyName::Down);
  if (board) hall.press(KeyName::Ok);
}

}  // namespace

bool isAskedAtTable() {
  return !allShowing<ddz::TurnBoard>().empty();
}

void answerBoard(Hall& hall) {
  const bool tv = hall.settings.IsTv();
  if (showing("btnCallOrGrab")) return tv ? hall.press(KeyName::Ok) : hall.tap("btnCallOrGrab");
  tv ? playByRemote(hall) : playByTouch(hall);
}

void playUntil(Hall& hall, const std::function<bool()>& condition) {
  for (int glances = 0; !condition(); ++glances) {
    expect(glances < MOST_GLANCES, "the game does not get there");
    isAskedAtTable() ? answerBoard(hall) : hall.advance(GLANCE);
  }
}

}  // namespace vorla::test
