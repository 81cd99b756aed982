#pragma once

#include "app/lobby/mainmgr/box/BoxType.h"
#include "app/lobby/mainmgr/box/VorlaMsgBoxMgr.h"

namespace vorla {

/// The root's box manager.
VorlaMsgBoxMgr& MsgBoxMgr();

/// Whether the hall's root is there; a game that runs on its own has no boxes.
bool HasMsgBoxMgr();

/// Builds and shows a box: `OpenBox(BOX_TYPE::MB_SIGN_IN, room)`.
template <class... Args>
Handle<VorlaMsgBox> OpenBox(BoxKey<Args...> key, const std::type_identity_t<Args>&... args) {
  auto box = MsgBoxMgr().GetMessageBox(key, args...);
  box->Show();
  return box;
}

void ShowTips(std::string_view text);

/// Closes the lowest showing box of the type, if there is one.
void CloseBoxOfType(BoxType type);

/// Whether a box of any of these types shows.
bool ShowsAnyOf(const std::vector<BoxKey<>>& boxes);

}  // namespace vorla
