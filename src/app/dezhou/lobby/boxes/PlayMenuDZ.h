#pragma once

#include <vector>

#include "app/dezhou/lobby/TableBoxesDZ.h"
#include "app/lobby/mainmgr/box/VorlaMsgBox.h"

namespace vorla::dz {

/// The table menu: stand up or sit down, change table, recharge, top up, hand ranks and leave.
/// It holds its table weakly; a table that is gone is left alone.
class PlayMenuDZ : public VorlaMsgBox {
public:
  explicit PlayMenuDZ(Handle<PlayLayerLobbyDZ> table) : _delegate(std::move(table)) {}

  void OnItem(int item);

protected:
  void OnCreate() override;
  void OnShow() override;
  void OnClose() override;
  bool IsShowAnimation() const override { return false; }
  bool IsBackMask() const override { return false; }
  bool IsModelBox() const override { return false; }
  void OnKeypadLeft() override;
  void OnKeypadRight() override;
  void OnHighlightButton(const Handle<Widget>& control) override;

private:
  Handle<PlayLayerLobbyDZ> _delegate;
  std::vector<Handle<Widget>> _buttonList;
  Handle<Node> _layout;
  Handle<Node> _selected;
};

}  // namespace vorla::dz
