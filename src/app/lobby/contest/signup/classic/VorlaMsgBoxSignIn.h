#pragma once

#include "app/lobby/mainmgr/box/TabBox.h"
#include "app/lobby/userdata/records/contest/ContestRoom.h"

namespace vorla {

/// Tells about a classic contest on three tabs, and signs the player up or out.
class VorlaMsgBoxSignIn : public TabBox {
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
  void BuildTabs();
  bool IsSignedUp() const;
  void EnableSignIn(bool enable) const;
  void OnSignInClick() const;
  void OnSignOutClick() const;

  ContestRoom _room;
  Handle<Widget> _rewardList;
  Handle<Widget> _signIn;
  Handle<Widget> _signOut;
};

}  // namespace vorla
