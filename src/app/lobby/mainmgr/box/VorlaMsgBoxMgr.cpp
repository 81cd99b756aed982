/*
 * Keeps boxes in two lists: those built in this frame, which it owns, and those showing, ordered
 * from the bottom up, which the scene owns. `Hold` fills the first, and `ShowBox` moves a box to
 * the second unless its kin were put away or its text already shows. Each change of the stack ends
 * in `ShowOnlyTopFocus`, which decides whose focus is seen.
 */
#include "app/lobby/mainmgr/box/VorlaMsgBoxMgr.h"

#include <algorithm>
#include <ranges>

#include "app/lobby/common/VorlaDefine.h"
#include "app/lobby/network/Connection.h"
#include "engine/core/Clock.h"
#include "engine/scene/Director.h"

namespace vorla {

void VorlaMsgBoxMgr::OnCreate() {
  setSize(DESIGN_RESOLUTION);
  onTouch({.began = [this](const Touch& touch) { return IsOutsideTopBox(touch); },
           .ended = [this](const Touch& touch) { OnOutsideTouchEnded(touch); }},
          VorlaDefine::MSG_BOX_PRIORITY);
}

Handle<VorlaMsgBox> VorlaMsgBoxMgr::Hold(Owned<VorlaMsgBox> box, BoxType type) {
  box->_msgBoxMgr = *this;
  box->_type = type;
  // Taken at building, while the message that led to the box is still the current one; `KeepsOut`
  // compares it later.
  box->_arrivedAt = Connection::ArrivedAt();
  // The list is swapped out before it is cleared, so whatever the dying boxes set off finds an
  // empty member and not a vector in the middle of `clear`.
  after(0, [this] { std::exchange(_builtBoxes, {}).clear(); });
  return *_builtBoxes.emplace_back(std::move(box));
}

Handle<VorlaMsgBox> VorlaMsgBoxMgr::isMessageBox(BoxType type) const {
  const auto found = std::ranges::find_if(_arrShowingBoxes,
                                          [&](const auto& box) { return box->GetType() == type; });
  return found == _arrShowingBoxes.end() ? nullptr : *found;
}

Handle<VorlaMsgBox> VorlaMsgBoxMgr::FindTaggedBox(BoxType type, std::string_view tag) const {
  const auto found = std::ranges::find_if(_arrShowingBoxes, [&](const auto& box) {
    return box->GetType() == type && box->GetBoxTag() == tag;
  });
  return found == _arrShowingBoxes.end() ? nullptr : *found;
}

Handle<VorlaMsgBox> VorlaMsgBoxMgr::GetTopShowingBox() const {
  return _arrShowingBoxes.empty() ? nullptr : _arrShowingBoxes.back();
}

bool VorlaMsgBoxMgr::ShowBox(VorlaMsgBox& box) {
  const auto built = std::ranges::find(_builtBoxes, &box, &Owned<VorlaMsgBox>::get);
  expect(built != _builtBoxes.end(), "a box must be shown in the frame in which it is built");
  // A box that is refused stays in `_builtBoxes` and goes with the next clearing. `KeepsOut` is
  // asked first, so that a box which will not show pushes no other out.
  if (KeepsOut(box.GetType(), box._arrivedAt) || !MakeRoom(box)) return false;
  auto owned = std::move(*built);
  _builtBoxes.erase(built);
  _arrShowingBoxes.emplace_back(box);
  addCentered(std::move(owned));
  ShowOnlyTopFocus();
  return true;
}

// Kin are collected before any is closed, because `Close` erases from `_arrShowingBoxes`, and a
// repeated text returns before anything has closed. `Stacks` is read on each box of the type
// without a check, so the boxes of one type must all stack or all not.
bool VorlaMsgBoxMgr::MakeRoom(const VorlaMsgBox& box) {
  const auto stacking = box.Stacks();
  if (!stacking) return true;
  std::vector<Handle<VorlaMsgBox>> kin;
  for (const auto& shown : _arrShowingBoxes) {
    if (shown->GetType() != box.GetType()) continue;
    if (shown->Stacks()->text == stacking->text) return false;
    kin.push_back(shown);
  }
  // Closes the oldest until `most` - 1 are left, which makes room for the new one. With `most` 3
  // and three kin, index 0 passes (0 + 3 <= 3) and index 1 does not, so one closes; with two kin
  // none does.
  for (std::size_t index = 0; index + stacking->most <= kin.size(); ++index) {
    kin[index]->Close();
  }
  return true;
}

void VorlaMsgBoxMgr::CloseBox(VorlaMsgBox& box) {
  // Leaves the list before the scene, so that nothing set off by the removal finds the box on the
  // stack.
  std::erase(_arrShowingBoxes, Handle(box));
  box.removeFromParent();
  ShowOnlyTopFocus();
}

void VorlaMsgBoxMgr::CloseKin(const VorlaMsgBox& box) {
  const BoxType type = box.GetType();
  const auto put = std::ranges::find(_putAway, type, &PutAway::type);
  if (put == _putAway.end()) {
    _putAway.push_back({type, G_Clock->frame()});
  } else {
    put->at = G_Clock->frame();
  }
  // Walks a copy, since each `Close` changes the list. A handle is checked again because one box's
  // closing may have taken another along.
  for (const auto& shown : std::vector(_arrShowingBoxes)) {
    if (shown && shown->GetType() == type) shown->Close();
  }
}

bool VorlaMsgBoxMgr::KeepsOut(BoxType type) const {
  return KeepsOut(type, Connection::ArrivedAt());
}

bool VorlaMsgBoxMgr::KeepsOut(BoxType type, std::int64_t arrivedAt) const {
  const auto put = std::ranges::find(_putAway, type, &PutAway::type);
  // The frame of the closing itself counts as before it: after a closing at frame 500, a box whose
  // message came at 480 or 500 is kept out, and one from 501 shows.
  return put != _putAway.end() && arrivedAt <= put->at;
}

void VorlaMsgBoxMgr::CloseAllBox() {
  while (const auto top = GetTopShowingBox()) {
    top->Close();
    // A box whose own `OnClose` led here is already closing, and leaves the stack now.
    CloseBox(*top);
  }
}

// Goes from the top down, and the first box that does not keep the focus beneath covers all below
// it. With a tip over a question, both show their focus, as the tip covers nothing, but the
// question hides that of the screen.
void VorlaMsgBoxMgr::ShowOnlyTopFocus() const {
  bool covered = false;
  for (const auto& box : std::views::reverse(_arrShowingBoxes)) {
    box->ShowFocus(!covered);
    covered = covered || !box->KeepsFocusBeneath();
  }
  if (const auto screen = _screen ? _screen() : nullptr) screen->ShowFocus(!covered);
}

bool VorlaMsgBoxMgr::IsOutsideTopBox(const Touch& touch) const {
  const auto top = GetTopShowingBox();
  return top && !top->hitTest(touch.location);
}

void VorlaMsgBoxMgr::OnOutsideTouchEnded(const Touch& touch) {
  // Tested again at the end, so a touch that began outside but is lifted over the box does not
  // close it. The test also proves that there is a top box.
  if (IsOutsideTopBox(touch) && !GetTopShowingBox()->IsModelBox()) GetTopShowingBox()->Close();
}

}  // namespace vorla
