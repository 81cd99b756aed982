/*
 * Takes a box from built to showing to closed. `Show` hands it to the manager, which may refuse
 * it, and then starts the entrance and `OnShow`; `Close` hides it, runs `OnClose` and has the
 * manager drop it.
 */
#include "app/lobby/mainmgr/box/VorlaMsgBox.h"

#include "app/lobby/mainmgr/box/VorlaMsgBoxMgr.h"
#include "engine/action/Actions.h"
#include "engine/render/nodes/ColorLayer.h"

namespace vorla {
namespace {

constexpr int MASK_OPACITY = 150;
constexpr float ENTRANCE_SCALE = 0.01F;
constexpr Seconds ENTRANCE_TIME = 0.2;

}  // namespace

VorlaMsgBox::VorlaMsgBox() : _blackMask(add<ColorLayer>(BLACK, 0)) {}

void VorlaMsgBox::Show() {
  expect(_state == State::Built, "a box is shown only once");
  _state = State::Showing;
  _blackMask->setOpacity(IsBackMask() ? MASK_OPACITY : 0);
  ListenForTouches();
  stopAllActions();
  if (!_msgBoxMgr->ShowBox(*this)) _state = State::Closed;
  // Making room in the manager can run other boxes' `OnClose`, which may close this one too; it
  // must not animate then.
  if (_state != State::Showing) return;
  if (IsShowAnimation()) ShowAnimation();
  OnShow();
}

void VorlaMsgBox::CloseWithKin() {
  _msgBoxMgr->CloseKin(*this);
}

void VorlaMsgBox::ShowAnimation() {
  setScale(ENTRANCE_SCALE);
  runAction(act::scaleTo(ENTRANCE_TIME, 1, Ease::out()));
}

void VorlaMsgBox::Close() {
  // The state changes before `OnClose` runs, so a `Close` from inside it returns here. A box that
  // was never shown becomes closed without `OnClose`.
  if (std::exchange(_state, State::Closed) != State::Showing) return;
  setVisible(false);
  stopAllActions();
  guarded([this] { OnClose(); });
  _msgBoxMgr->CloseBox(*this);
}

}  // namespace vorla
