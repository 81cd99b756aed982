#pragma once

#include "app/lobby/mainmgr/box/DialogTexts.h"
#include "app/lobby/mainmgr/dialogs/ChoiceBox.h"

namespace vorla {

/// A question with two answers. The focus starts on the right one.
class VorlaMsgBoxTwoButton : public ChoiceBox {
public:
  explicit VorlaMsgBoxTwoButton(Question question) : _question(std::move(question)) {}

protected:
  void OnCreate() override;
  void OnKeypadBack() override;

private:
  Question _question;
};

}  // namespace vorla
