/*
 * Drives the hall as a player would, by key presses and taps on a Stage, and lets frames run so
 * that the scene can follow. A run starts with enterLobby; sitDown leads to the first board, which
 * playToTheEnd needs to be showing when it is called.
 */
#include "Player.h"

#include "app/doudizhu/controllers/boards/TurnBoard.h"
#include "app/lobby/mainmgr/VorlaMainMgr.h"
#include "app/lobby/mainmgr/box/Boxes.h"
#include "support/SceneQuery.h"

namespace vorla::bench {
namespace {

constexpr Seconds MOMENT = 0.5;
constexpr Seconds LOOK = 1.5;

bool isAsked() {
  return !test::allShowing<ddz::TurnBoard>().empty();
}

void pressAndWait(Stage& stage, KeyCode key, Seconds wait) {
  stage.press(key);
  stage.advance(wait);
}

void closeBoxes(Stage& stage) {
  while (MsgBoxMgr().GetTopShowingBox()) {
    pressAndWait(stage, KeyCode::Back, MOMENT);
  }
}

void answerBoard(Stage& stage) {
  Handle<ddz::TurnBoard> board;
  // front() needs a board to be showing, which sitDown and the wait in playToTheEnd see to. The
  // search goes through looks so that its time counts as watching.
  stage.looks([&board] {
    board = test::allShowing<ddz::TurnBoard>().front();
    return true;
  });
  pressAndWait(stage, KeyCode::Down, MOMENT);
  // Tested again, since half a second of frames has run after Down.
  if (board) pressAndWait(stage, KeyCode::Enter, MOMENT);
}

}  // namespace

bool inLobby() {
  return G_VorlaMainMgr && G_VorlaMainMgr->GetCurrentModule() == MODULE::LOBBY;
}

void enterLobby(Stage& stage) {
  stage.advanceUntil(inLobby);
  stage.advance(LOOK);
}

void visit(Stage& stage, std::string_view button) {
  stage.tap(test::showing(button)->worldBox().center());
  stage.advance(LOOK);
  closeBoxes(stage);
}

void sitDown(Stage& stage) {
  pressAndWait(stage, KeyCode::Enter, LOOK);
  stage.press(KeyCode::Enter);
  stage.advanceUntil(isAsked);
}

void playToTheEnd(Stage& stage) {
  while (!inLobby()) {
    answerBoard(stage);
    stage.advanceUntil([] { return isAsked() || inLobby(); });
  }
  stage.advance(LOOK);
  closeBoxes(stage);
}

}  // namespace vorla::bench
