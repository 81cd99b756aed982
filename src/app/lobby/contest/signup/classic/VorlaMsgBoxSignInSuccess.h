#pragma once

#include "app/lobby/mainmgr/box/VorlaMsgBox.h"
#include "app/lobby/userdata/records/contest/ContestRoom.h"

namespace vorla {

/// Confirms the sign-up for a classic contest.
class VorlaMsgBoxSignInSuccess : public VorlaMsgBox {
public:
  VorlaMsgBoxSignInSuccess(ContestRoom room, int entrants)
      : _room(std::move(room)), _entrants(entrants) {}

protected:
  void OnCreate() override;

private:
  void ShowEntrants(int count);

  ContestRoom _room;
  int _entrants;
};

}  // namespace vorla
