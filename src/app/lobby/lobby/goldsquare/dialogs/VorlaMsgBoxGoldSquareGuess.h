#pragma once

#include "app/lobby/lobby/goldsquare/dialogs/GoldSquareDialog.h"
#include "app/lobby/userdata/records/rewards/GoldSquare.h"

namespace vorla {

/// Guesses how much gold another player has posted.
class VorlaMsgBoxGoldSquareGuess : public GoldSquareDialog {
public:
  explicit VorlaMsgBoxGoldSquareGuess(GoldSquarePost post) : _post(std::move(post)) {}

protected:
  void OnCreate() override;

private:
  void Guess() const;

  GoldSquarePost _post;
  Handle<EditField> _goldField;
};

}  // namespace vorla
