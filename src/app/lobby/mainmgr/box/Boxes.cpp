/*
 * Gives the hall short ways to open, find and close boxes through the root's manager. Only
 * `HasMsgBoxMgr` may be called without a root; the others dereference it.
 */
#include "app/lobby/mainmgr/box/Boxes.h"

#include <algorithm>

#include "app/lobby/mainmgr/VorlaMainMgr.h"

namespace vorla {

bool HasMsgBoxMgr() {
  return static_cast<bool>(G_VorlaMainMgr);
}

VorlaMsgBoxMgr& MsgBoxMgr() {
  return *G_VorlaMainMgr->GetMsgBoxMgr();
}

void ShowTips(std::string_view text) {
  // Asked first, so that a tip the manager keeps out is not even built.
  if (MsgBoxMgr().KeepsOut(BOX_TYPE::MB_TIPS)) return;
  OpenBox(BOX_TYPE::MB_TIPS, std::string(text));
}

void CloseBoxOfType(BoxType type) {
  if (const auto box = MsgBoxMgr().isMessageBox(type)) box->Close();
}

bool ShowsAnyOf(const std::vector<BoxKey<>>& boxes) {
  const VorlaMsgBoxMgr& manager = MsgBoxMgr();
  return std::ranges::any_of(
      boxes, [&](BoxKey<> box) { return static_cast<bool>(manager.isMessageBox(box)); });
}

}  // namespace vorla
