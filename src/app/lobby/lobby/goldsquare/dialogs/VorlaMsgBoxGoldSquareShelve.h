#pragma once

#include "app/lobby/lobby/goldsquare/dialogs/GoldSquareDialog.h"
#include "app/lobby/userdata/records/rewards/GoldSquare.h"

namespace vorla {

/// Takes the player's own post back.
class VorlaMsgBoxGoldSquareShelve : public GoldSquareDialog {
public:
  explicit VorlaMsgBoxGoldSquareShelve(GoldSquarePost post) : _post(std::move(post)) {}

protected:
  void OnCreate() override;

private:
  GoldSquarePost _post;
};

}  // namespace vorla
