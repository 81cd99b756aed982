#pragma once

#include "app/lobby/mainmgr/box/VorlaMsgBox.h"

namespace vorla {

/// Says that the server has put the player out. Whatever they do next ends the app.
class VorlaMsgBoxKickedOut : public VorlaMsgBox {
public:
  explicit VorlaMsgBoxKickedOut(std::string text) : _text(std::move(text)) {}

  void OnKeyClick(KeyName /*key*/) override { OnConfirmClick(); }

protected:
  void OnCreate() override;
  void OnTouchEnded(const Touch& /*touch*/) override { OnConfirmClick(); }

private:
  void OnConfirmClick();

  std::string _text;
};

}  // namespace vorla
