/*
 * A dialog that shows the description its opener passes in, and keeps handles to its two fields
 * for Send to read later.
 */
#pragma once

#include "app/lobby/lobby/goldsquare/dialogs/GoldSquareDialog.h"

namespace vorla {

/// Posts gold with a message.
class VorlaMsgBoxGoldSquareSend : public GoldSquareDialog {
public:
  explicit VorlaMsgBoxGoldSquareSend(std::string description)
      : _description(std::move(description)) {}

protected:
  void OnCreate() override;

private:
  void Send() const;

  std::string _description;
  Handle<EditField> _goldField;
  Handle<EditField> _messageField;
};

}  // namespace vorla
