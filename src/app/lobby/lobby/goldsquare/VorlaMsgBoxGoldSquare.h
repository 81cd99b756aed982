#pragma once

#include <string>

#include "app/lobby/mainmgr/box/VorlaMsgBox.h"

namespace vorla {

class GoldSquareTab;

/// The board on which players put up gold for others to guess at, and the player's own dealings.
class VorlaMsgBoxGoldSquare : public VorlaMsgBox {
protected:
  void OnCreate() override;
  void OnSelectButton(const Handle<Widget>& control) override;

private:
  struct Tab {
    Handle<Widget> button;
    Handle<GoldSquareTab> page;
  };

  Tab AddTab(const Handle<Widget>& button, Owned<GoldSquareTab> page);
  void LinkControls();
  void ChooseTab(const Tab& chosen, const Tab& other);
  void OnSendClick();

  Tab _welfare;
  Tab _operation;
  Handle<Widget> _sendButton;
  std::string _description;
};

}  // namespace vorla
