#pragma once

#include "app/lobby/mainmgr/box/VorlaMsgBox.h"
#include "app/lobby/userdata/records/messages/Horn.h"

namespace vorla {

class Button;
class EditField;

/// Shows the lines that players have broadcast lately, and sends one with a horn item.
class VorlaMsgBoxHorn : public VorlaMsgBox {
public:
  explicit VorlaMsgBoxHorn(int itemId) : _itemId(itemId) {}

  void OnKeyClick(KeyName key) override;

protected:
  void OnCreate() override;
  void OnShow() override;

private:
  bool HasText() const;
  void OnEdited();
  void OnSendClick();
  void OnHornClick();
  void refreshHornNum();

  void OnHornList(const HornList& list);
  void OnPushedLine(const HornMessage& line);
  void onUseHorn(const UseHornReply& reply);

  int _itemId;
  int _limit = 20;
  HornCounts _counts;
  Handle<ScrollView> _lines;
  Handle<EditField> _input;
  Handle<Widget> _send;
  Handle<Button> _switch;
  Handle<Node> _hint;
};

}  // namespace vorla
