#pragma once

#include <vector>

#include "app/lobby/mainmgr/box/VorlaMsgBox.h"
#include "app/lobby/userdata/records/ContestRoom.h"

namespace vorla {

/// Tells about a classic contest on three tabs, and signs the player up or out.
class VorlaMsgBoxSignIn : public VorlaMsgBox {
public:
  explicit VorlaMsgBoxSignIn(ContestRoom room) : _room(std::move(room)) {}

protected:
  void OnCreate() override;
  void OnShow() override;
  void OnClose() override;

  /// The focus is among the tabs, so OK belongs to the sign-up whatever has it.
  void OnKeypadConfirm() override;
  void OnHighlightButton(const Handle<Widget>& control) override;

private:
  struct Tab {
    Handle<Widget> button;
    Handle<Node> page;
  };

  void BuildTabs();
  Handle<Widget> AddTab(std::string_view buttonName, const Handle<Node>& page);
  void ShowTab(const Handle<Widget>& button) const;
  bool IsSignedUp() const;
  void EnableSignIn(bool enable) const;
  void OnSignInClick() const;
  void OnSignOutClick() const;

  ContestRoom _room;
  std::vector<Tab> _tabs;
  Handle<Widget> _rewardList;
  Handle<Widget> _signIn;
  Handle<Widget> _signOut;
};

}  // namespace vorla
