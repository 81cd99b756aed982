#pragma once

#include "app/lobby/mainmgr/box/VorlaMsgBox.h"
#include "app/lobby/userdata/records/contest/ContestRoom.h"

namespace vorla {

struct RedEnvelopeRoomInfo;

/// Shows a red-envelope contest's rule and winners, and signs the player up. The lobby acts on the
/// answer.
class VorlaMsgBoxDDZRedEnvelopeSignIn : public VorlaMsgBox {
public:
  explicit VorlaMsgBoxDDZRedEnvelopeSignIn(const ContestRoom& room) : _roomId(room.id) {}

protected:
  void OnCreate() override;
  void OnShow() override;

private:
  void ShowInfo(const RedEnvelopeRoomInfo& info);
  void OnSignInClick() const;

  RoomId _roomId;
};

}  // namespace vorla
