#pragma once

#include "app/dezhou/lobby/TableBoxesDZ.h"
#include "app/lobby/mainmgr/box/VorlaMsgBox.h"

namespace vorla::dz {

/// The chart of hands, which slides in from the left and out again on any key or touch.
class PlayMenuHelpDZ : public VorlaMsgBox {
public:
  void OnCloseMsgBox();

protected:
  void OnCreate() override;
  void OnShow() override;
  bool IsShowAnimation() const override { return false; }
  bool IsBackMask() const override { return false; }
  void OnKeyClick(KeyName /*key*/) override { OnCloseMsgBox(); }
  bool OnTouchBegan(const Touch& /*touch*/) override { return true; }
  void OnTouchEnded(const Touch& /*touch*/) override { OnCloseMsgBox(); }

private:
  Handle<Node> _panel;
  bool _closing = false;
};

/// A seated player's stats card, over that seat; any key or touch closes it.
class UserInfoDZ : public VorlaMsgBox {
public:
  explicit UserInfoDZ(UserInfoArgumentsDZ arguments) : _arguments(std::move(arguments)) {}

  /// Stands the card's centre on `world`, or as near to it as keeps the whole card inside the
  /// window's safe area.
  void PlaceOver(Vec2 world);

protected:
  void OnCreate() override;
  bool IsBackMask() const override { return false; }
  void OnKeyClick(KeyName /*key*/) override { Close(); }
  bool OnTouchBegan(const Touch& /*touch*/) override { return true; }
  void OnTouchEnded(const Touch& /*touch*/) override { Close(); }

private:
  UserInfoArgumentsDZ _arguments;
  Handle<Node> _panel;
};

}  // namespace vorla::dz
